// Enter, stay and exit from successive pair sets: a table of steps, random sets against set algebra, the
// removal of a proxy between steps, and the broadphase and diff together as the physics step uses them.
#include "platform/physics/PairDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace paddock {
namespace {

using Pairs = std::vector<OverlapPair>;

// Events as "enter 1-2" lines, in the order they were reported.
struct EventLog {
    std::vector<std::string> lines;
    auto recorder(const char* kind) {
        return [this, kind](const OverlapPair& p) {
            lines.push_back(std::string(kind) + " " + std::to_string(p.first) + "-" +
                            std::to_string(p.second));
        };
    }
};

std::vector<std::string> diffEvents(PairDiff& diff, const Pairs& now) {
    EventLog log;
    diff.diff(now, log.recorder("enter"), log.recorder("stay"), log.recorder("exit"));
    return log.lines;
}

TEST(PairDiffTest, ReportsEnterStayAndExitInPairOrder) {
    struct Case {
        const char* name;
        Pairs last, now;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {}},
        {"first contact", {}, {{1, 2}}, {"enter 1-2"}},
        {"still touching", {{1, 2}}, {{1, 2}}, {"stay 1-2"}},
        {"parted", {{1, 2}}, {}, {"exit 1-2"}},
        {"mixed, interleaved by pair",
         {{1, 2}, {1, 3}, {2, 5}},
         {{1, 3}, {1, 4}, {3, 4}},
         {"exit 1-2", "stay 1-3", "enter 1-4", "exit 2-5", "enter 3-4"}},
        {"all replaced",
         {{1, 2}, {1, 3}},
         {{0, 9}, {2, 3}},
         {"enter 0-9", "exit 1-2", "exit 1-3", "enter 2-3"}},
        {"same first, other second", {{4, 6}}, {{4, 5}, {4, 7}}, {"enter 4-5", "exit 4-6", "enter 4-7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairDiff diff;
        diffEvents(diff, c.last);
        EXPECT_EQ(diffEvents(diff, c.now), c.events);
        EXPECT_EQ(diff.pairs(), c.now);
    }
}

TEST(PairDiffTest, RandomStepsMatchSetDifferences) {
    std::mt19937 rng(11);
    auto randomSet = [&] {
        Pairs pairs;
        for (std::uint32_t a = 0; a < 12; ++a)
            for (std::uint32_t b = a + 1; b < 12; ++b)
                if (rng() % 4 == 0) pairs.push_back({a, b});
        return pairs;
    };
    PairDiff diff;
    Pairs last;
    for (int step = 0; step < 200; ++step) {
        const Pairs now = randomSet();
        Pairs entered, stayed, exited, all;
        diff.diff(
            now, [&](const OverlapPair& p) { entered.push_back(p), all.push_back(p); },
            [&](const OverlapPair& p) { stayed.push_back(p), all.push_back(p); },
            [&](const OverlapPair& p) { exited.push_back(p), all.push_back(p); });

        Pairs expectEntered, expectStayed, expectExited;
        std::set_difference(now.begin(), now.end(), last.begin(), last.end(),
                            std::back_inserter(expectEntered));
        std::set_intersection(now.begin(), now.end(), last.begin(), last.end(),
                              std::back_inserter(expectStayed));
        std::set_difference(last.begin(), last.end(), now.begin(), now.end(),
                            std::back_inserter(expectExited));
        ASSERT_EQ(entered, expectEntered) << "step " << step;
        ASSERT_EQ(stayed, expectStayed) << "step " << step;
        ASSERT_EQ(exited, expectExited) << "step " << step;
        ASSERT_TRUE(std::is_sorted(all.begin(), all.end())) << "step " << step;
        last = now;
    }
}

TEST(PairDiffTest, RemovingAProxyReportsItsPairsOnceAsExit) {
    PairDiff diff;
    diffEvents(diff, {{1, 2}, {1, 5}, {2, 3}, {3, 5}, {4, 5}});

    EventLog removed;
    diff.removeProxy(5, removed.recorder("exit"));
    EXPECT_EQ(removed.lines, (std::vector<std::string>{"exit 1-5", "exit 3-5", "exit 4-5"}));
    EXPECT_EQ(diff.pairs(), (Pairs{{1, 2}, {2, 3}}));

    // The next step no longer holds the removed proxy's pairs, and they are not reported again.
    EXPECT_EQ(diffEvents(diff, {{1, 2}, {2, 3}}), (std::vector<std::string>{"stay 1-2", "stay 2-3"}));

    EventLog unknown;
    diff.removeProxy(42, unknown.recorder("exit"));
    EXPECT_TRUE(unknown.lines.empty());

    // A new proxy given the same user value starts afresh.
    EXPECT_EQ(diffEvents(diff, {{1, 2}, {2, 3}, {2, 5}}),
              (std::vector<std::string>{"stay 1-2", "stay 2-3", "enter 2-5"}));
}

TEST(PairDiffTest, FollowsTheBroadphaseThroughATriggerVisit) {
    // A horse walks through a water-trough trigger, the trough is removed while a second horse stands in
    // it, and both horses hear every change exactly once.
    Broadphase broadphase;
    PairDiff diff;
    auto step = [&] { return diffEvents(diff, broadphase.findPairs()); };
    auto boxAt = [](float x) { return Aabb{{x - 0.5f, 0, -0.5f}, {x + 0.5f, 1, 0.5f}}; };

    const ProxyId trough = broadphase.add(Aabb{{-1, 0, -1}, {1, 1, 1}}, 1, false);
    const ProxyId horse = broadphase.add(boxAt(-3), 2, true);
    broadphase.add(boxAt(0), 3, true);
    EXPECT_EQ(step(), (std::vector<std::string>{"enter 1-3"}));

    broadphase.move(horse, boxAt(-1.5f)); // touches the trough's edge
    EXPECT_EQ(step(), (std::vector<std::string>{"enter 1-2", "stay 1-3"}));
    broadphase.move(horse, boxAt(1.6f)); // beyond the trough, clear of the other horse
    EXPECT_EQ(step(), (std::vector<std::string>{"exit 1-2", "stay 1-3"}));
    broadphase.move(horse, boxAt(0.5f));
    EXPECT_EQ(step(), (std::vector<std::string>{"enter 1-2", "stay 1-3", "enter 2-3"}));

    EventLog removed;
    broadphase.remove(trough);
    diff.removeProxy(1, removed.recorder("exit"));
    EXPECT_EQ(removed.lines, (std::vector<std::string>{"exit 1-2", "exit 1-3"}));
    EXPECT_EQ(step(), (std::vector<std::string>{"stay 2-3"}));
}

} // namespace
} // namespace paddock
