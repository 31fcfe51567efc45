// The broadphase and its bounding volume tree against brute-force references: seeded random scenes of
// adds, moves, removals and flag changes, then the cases that decide a pair on its edge: touching boxes,
// static scenery, proxies crossing each other and ids handed out again.
#include "platform/physics/Broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace paddock {
namespace {

// MirroredScene applies each random change both to a Broadphase and to its own plain list, and
// expected() then tests every pair in that list to get the answer findPairs() must give. Further
// tests use small scenes whose pairs can be worked out by hand, and the AabbTree tests compare the
// tree with a linear scan in the same way. Random draws come from seeded generators, so a failing
// seed and round can be repeated. Half extents given to boxAround must not be negative, but zero
// is fine and makes a flat box or a point.
Aabb boxAround(glm::vec3 center, glm::vec3 half) {
    return {center - half, center + half};
}

// Uniform in [min, max), the same on every standard library.
float uniform(std::mt19937& rng, float min, float max) {
    // The top 24 of the generator's 32 bits fit a float exactly, and dividing by 2^24 gives a
    // fraction below 1. A draw of 2^31, for example, becomes 8388608 / 16777216 = 0.5, the middle
    // of the range.
    return min + (max - min) * static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
}

// A scene mirrored outside the broadphase, so the pairs it should report can be found by testing every
// pair of boxes.
class MirroredScene {
public:
    // With `snapped`, coordinates fall on a quarter grid, so many boxes touch exactly.
    MirroredScene(std::uint32_t seed, bool snapped) : rng_(seed), snapped_(snapped) {}

    void add() {
        std::uint32_t user;
        // Draws again until the value is unused. Pairs are named by user value, so two proxies
        // sharing one could not be told apart in the results.
        do {
            user = rng_() % 100000;
        } while (!users_.insert(user).second);
        const Aabb box = randomBox();
        const bool dynamic = rng_() % 3 != 0;
        // The id is kept because move, remove and setDynamic take it, while reported pairs carry
        // the user value.
        live_.push_back({broadphase_.add(box, user, dynamic), box, user, dynamic});
    }
    void removeAny() {
        // An empty scene is left as it is; drawing an index would mean a remainder by zero.
        if (live_.empty()) return;
        const std::size_t i = rng_() % live_.size();
        broadphase_.remove(live_[i].id);
        // Has to come before the slot is overwritten below, while it still holds the removed
        // proxy's user value.
        users_.erase(live_[i].user);
        // The last entry fills the gap. The order of live_ does not matter, since expected() sorts
        // its pairs.
        live_[i] = live_.back();
        live_.pop_back();
    }
    void nudgeAny(float reach = 0.5f) {
        if (live_.empty()) return;
        Live& p = any();
        const glm::vec3 offset{coordinate(-reach, reach), coordinate(-reach, reach),
                               coordinate(-reach, reach)};
        // One offset for both corners keeps the box's size, and with snapping it keeps the corners
        // on the grid. The offset can round to zero, so a move to the same place is covered too.
        p.box = {p.box.min + offset, p.box.max + offset};
        broadphase_.move(p.id, p.box);
    }
    void teleportAny() {
        if (live_.empty()) return;
        Live& p = any();
        // Size changes along with position here, so the proxy's old and new boxes may have nothing
        // in common.
        p.box = randomBox();
        broadphase_.move(p.id, p.box);
    }
    void flipAny() {
        if (live_.empty()) return;
        Live& p = any();
        p.dynamic = !p.dynamic;
        broadphase_.setDynamic(p.id, p.dynamic);
    }
    void randomChange() {
        // The limits add up: 15 in 100 add, 10 remove, 50 nudge, 15 teleport and 10 flip. Adding
        // outweighs removing, so a scene tends to grow over the rounds.
        const std::uint32_t roll = rng_() % 100;
        if (roll < 15) {
            add();
        } else if (roll < 25) {
            removeAny();
        } else if (roll < 75) {
            nudgeAny();
        } else if (roll < 90) {
            teleportAny();
        } else {
            flipAny();
        }
    }

    // Visits each pair of entries once, keeps those that touch and have at least one dynamic side,
    // and puts the smaller user value first. The result is sorted because it is compared with
    // findPairs() element by element, order included.
    std::vector<OverlapPair> expected() const {
        std::vector<OverlapPair> pairs;
        for (std::size_t i = 0; i < live_.size(); ++i) {
            for (std::size_t j = i + 1; j < live_.size(); ++j) {
                const Live& a = live_[i];
                const Live& b = live_[j];
                if ((a.dynamic || b.dynamic) && a.box.overlaps(b.box))
                    pairs.push_back({std::min(a.user, b.user), std::max(a.user, b.user)});
            }
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }

    // Meant for asking. A change made through this reference would not reach live_, and expected()
    // would no longer describe the same scene.
    Broadphase& broadphase() { return broadphase_; }
    std::size_t size() const { return live_.size(); }

private:
    struct Live {
        ProxyId id;
        Aabb box;
        std::uint32_t user;
        bool dynamic;
    };
    // Needs a scene that is not empty, which its callers check first. The reference is good only
    // until live_ grows or shrinks.
    Live& any() { return live_[rng_() % live_.size()]; }
    float coordinate(float min, float max) {
        const float v = uniform(rng_, min, max);
        // Rounds to the nearest quarter: 0.37 becomes round(1.48) / 4 = 0.25. Sums of such values
        // are exact, so boxes really do share faces instead of missing by a rounding error.
        return snapped_ ? std::round(v * 4.0f) / 4.0f : v;
    }
    Aabb randomBox() {
        const glm::vec3 center{coordinate(0, 12), coordinate(0, 12), coordinate(0, 12)};
        // Mostly small boxes, now and then a large volume such as a paddock-wide trigger.
        const float largest = rng_() % 10 == 0 ? 5.0f : 1.0f;
        // These are half extents and may be zero after snapping, so flat boxes and single points
        // turn up as well.
        const glm::vec3 half{coordinate(0, largest), coordinate(0, largest), coordinate(0, largest)};
        return boxAround(center, half);
    }

    std::mt19937 rng_;
    bool snapped_;
    Broadphase broadphase_{0.2f};
    std::vector<Live> live_;
    // Holds the user values of the entries in live_, no more and no fewer; add() relies on it to
    // turn down duplicates.
    std::set<std::uint32_t> users_;
};

TEST(BroadphaseTest, MatchesAllPairsOnRandomScenes) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Even seeds use the quarter grid and odd seeds free coordinates, so exact touching and
        // ordinary overlap both get twelve scenes.
        MirroredScene scene(seed, seed % 2 == 0);
        for (int i = 0; i < 60; ++i)
            scene.add();
        for (int round = 0; round < 80; ++round) {
            // Gives 1 to 25 changes between two checks: seed 1 makes 1 + 7 = 8 in round 0 and 1 +
            // 25 % 25 = 1 in round 18. Short and long batches are thus both tried.
            const int changes = 1 + static_cast<int>(seed * 7 + static_cast<std::uint32_t>(round)) % 25;
            for (int c = 0; c < changes; ++c)
                scene.randomChange();
            const std::vector<OverlapPair>& pairs = scene.broadphase().findPairs();
            ASSERT_EQ(pairs, scene.expected()) << "round " << round;
            // Finds the first neighbours that are not strictly ascending. Reaching the end means
            // the list is sorted and holds no pair twice.
            ASSERT_TRUE(std::adjacent_find(pairs.begin(), pairs.end(),
                                           [](auto& a, auto& b) { return !(a < b); }) == pairs.end());
            for (const OverlapPair& p : pairs)
                ASSERT_LT(p.first, p.second);
        }
        EXPECT_EQ(scene.broadphase().proxyCount(), scene.size());
    }
}

TEST(BroadphaseTest, SteadyMotionMatchesAllPairsEveryStep) {
    // Many small steps of a tenth of the boxes, the way play moves them, with every step checked.
    MirroredScene scene(99, false);
    for (int i = 0; i < 150; ++i)
        scene.add();
    for (int step = 0; step < 300; ++step) {
        // Boxes are picked with repetition, so one may be nudged twice in a step and another not
        // at all.
        for (int m = 0; m < 15; ++m)
            scene.nudgeAny();
        ASSERT_EQ(scene.broadphase().findPairs(), scene.expected()) << "step " << step;
    }
}

TEST(BroadphaseTest, TouchingBoxesOverlap) {
    // Boxes are closed: sharing a face, an edge or one corner counts as overlap, and so does a box
    // without volume lying on the surface.
    const Aabb unit{{0, 0, 0}, {1, 1, 1}};
    struct Case {
        const char* name;
        Aabb other;
        bool overlaps;
    };
    const Case cases[] = {
        {"face", {{1, 0, 0}, {2, 1, 1}}, true},
        {"edge", {{1, 1, 0}, {2, 2, 1}}, true},
        {"corner", {{1, 1, 1}, {2, 2, 2}}, true},
        {"face from below", {{0, -1, 0}, {1, 0, 1}}, true},
        {"point on a corner", {{1, 1, 1}, {1, 1, 1}}, true},
        {"flat box on a face", {{0.25f, 0.25f, 1}, {0.75f, 0.75f, 1}}, true},
        {"inside", {{0.25f, 0.25f, 0.25f}, {0.75f, 0.75f, 0.75f}}, true},
        {"enclosing", {{-1, -1, -1}, {2, 2, 2}}, true},
        {"same", unit, true},
        {"just apart on x", {{1.0001f, 0, 0}, {2, 1, 1}}, false},
        {"apart on z only", {{0, 0, 1.5f}, {1, 1, 2}}, false},
        {"apart below", {{0, -2, 0}, {1, -0.01f, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unit.overlaps(c.other), c.overlaps);
        // Asked both ways round, because the answer must not depend on which box is the caller.
        EXPECT_EQ(c.other.overlaps(unit), c.overlaps);

        Broadphase broadphase;
        // One dynamic side makes the pair eligible, so the boxes alone decide whether it is
        // reported.
        broadphase.add(unit, 1, true);
        broadphase.add(c.other, 2, false);
        const std::vector<OverlapPair> expected =
            c.overlaps ? std::vector<OverlapPair>{{1, 2}} : std::vector<OverlapPair>{};
        EXPECT_EQ(broadphase.findPairs(), expected);
    }
}

TEST(BroadphaseTest, StaticPairsAreNeverReported) {
    const Aabb box{{0, 0, 0}, {1, 1, 1}};
    struct Case {
        bool dynamicA, dynamicB, reported;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, true}}) {
        Broadphase broadphase;
        // Both proxies have the same box, so only the two flags can make a difference.
        broadphase.add(box, 7, c.dynamicA);
        broadphase.add(box, 3, c.dynamicB);
        EXPECT_EQ(broadphase.findPairs().size(), c.reported ? 1u : 0u)
            << "dynamic " << c.dynamicA << " and " << c.dynamicB;
    }
}

TEST(BroadphaseTest, ChangingTheDynamicFlagAddsAndDropsPairs) {
    Broadphase broadphase;
    const Aabb box{{0, 0, 0}, {1, 1, 1}};
    const ProxyId fence = broadphase.add(box, 10, false);
    broadphase.add(box, 11, false);
    // Grown by 0.5 the horse's box covers both static ones. They overlap each other too, but 10-11
    // is missing because neither is dynamic.
    const ProxyId horse = broadphase.add(box.grown(0.5f), 12, true);
    EXPECT_EQ(broadphase.findPairs(), (std::vector<OverlapPair>{{10, 12}, {11, 12}}));

    // Nothing moves here, so the new pair 10-11 has to come from the flag change alone.
    broadphase.setDynamic(fence, true);
    EXPECT_TRUE(broadphase.isDynamic(fence));
    EXPECT_EQ(broadphase.findPairs(), (std::vector<OverlapPair>{{10, 11}, {10, 12}, {11, 12}}));

    // All three boxes still overlap after this, yet none is dynamic any more, so no pair may
    // remain.
    broadphase.setDynamic(horse, false);
    broadphase.setDynamic(fence, false);
    EXPECT_TRUE(broadphase.findPairs().empty());
}

TEST(BroadphaseTest, BoxesCrossingEachOtherAppearAndLeaveOnTime) {
    // A row of boxes passing through another row, one step at a time, both rows moving.
    Broadphase broadphase;
    std::vector<ProxyId> ids;
    std::vector<float> xs;
    for (std::uint32_t i = 0; i < 8; ++i) {
        // The movers start at x from -30 to -16 and the others at 0 to 14. After 200 steps they
        // are at 20 to 34 and -25 to -11, so one row has passed completely through the other.
        xs.push_back(static_cast<float>(i) * 2.0f - 30.0f); // movers, heading right
        ids.push_back(broadphase.add(boxAround({xs.back(), 0, 0}, glm::vec3(0.5f)), i, true));
    }
    for (std::uint32_t i = 0; i < 8; ++i) {
        xs.push_back(static_cast<float>(i) * 2.0f); // standing, heading left slowly
        ids.push_back(broadphase.add(boxAround({xs.back(), 0, 0}, glm::vec3(0.5f)), 100 + i, i % 2 == 0));
    }
    for (int step = 0; step < 200; ++step) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // The rows close by 0.375 a step, and these steps are exact in binary. The mover from
            // -16 and the box from 0 are exactly 1 apart after 15 / 0.375 = 40 moves, so a touch
            // is hit precisely.
            xs[i] += i < 8 ? 0.25f : -0.125f;
            broadphase.move(ids[i], boxAround({xs[i], 0, 0}, glm::vec3(0.5f)));
        }
        std::vector<OverlapPair> expected;
        for (std::size_t i = 0; i < xs.size(); ++i)
            for (std::size_t j = i + 1; j < xs.size(); ++j)
                if (std::abs(xs[i] - xs[j]) <= 1.0f && (i < 8 || j < 8 || i % 2 == 0 || j % 2 == 0))
                    expected.push_back({broadphase.user(ids[i]), broadphase.user(ids[j])});
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(broadphase.findPairs(), expected) << "step " << step;
    }
}

TEST(BroadphaseTest, RemovedIdsAreReusedWithoutOldPairs) {
    Broadphase broadphase;
    const Aabb box{{0, 0, 0}, {1, 1, 1}};
    broadphase.add(box, 1, true);
    const ProxyId gate = broadphase.add(box, 2, true);
    broadphase.add(boxAround({5, 0, 0}, glm::vec3(1)), 3, true);
    EXPECT_EQ(broadphase.findPairs(), (std::vector<OverlapPair>{{1, 2}}));

    broadphase.remove(gate);
    // The new proxy takes over the freed id in a different place and with another flag. Anything
    // remembered under that id would show as a pair with user 1 or as a missing 3-9.
    const ProxyId trough = broadphase.add(boxAround({5, 0, 0}, glm::vec3(0.5f)), 9, false);
    EXPECT_EQ(trough, gate);
    EXPECT_EQ(broadphase.user(trough), 9u);
    EXPECT_EQ(broadphase.findPairs(), (std::vector<OverlapPair>{{3, 9}}));
    EXPECT_EQ(broadphase.proxyCount(), 3u);
}

TEST(BroadphaseTest, PairsNameTheLowerUserFirstWhateverTheOrderOfAdding) {
    Broadphase broadphase;
    const Aabb box{{0, 0, 0}, {1, 1, 1}};
    // Users are added out of order, so sorting by id would give a different list from sorting by
    // user value.
    broadphase.add(box, 900, true);
    broadphase.add(box, 4, true);
    broadphase.add(box, 50, false);
    EXPECT_EQ(broadphase.findPairs(), (std::vector<OverlapPair>{{4, 50}, {4, 900}, {50, 900}}));
}

TEST(BroadphaseTest, UnchangedStepsKeepTheSamePairs) {
    MirroredScene scene(5, true);
    for (int i = 0; i < 80; ++i)
        scene.add();
    // Copied on purpose: a reference into the broadphase could end up comparing the second result
    // with itself.
    const std::vector<OverlapPair> first = scene.broadphase().findPairs();
    EXPECT_EQ(scene.broadphase().findPairs(), first);
    EXPECT_EQ(first, scene.expected());
}

TEST(AabbTreeTest, AnswersQueriesLikeAScanThroughInsertsRemovalsAndMoves) {
    std::mt19937 rng(3);
    AabbTree tree;
    std::vector<Aabb> boxes(300);
    // Together these two hold each leaf number from 0 to 299 exactly once, and boxes[leaf] is
    // current for the leaves in the tree.
    std::vector<std::uint32_t> inTree, outside;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        outside.push_back(i);
    auto randomBox = [&] {
        const glm::vec3 c{uniform(rng, 0, 50), uniform(rng, 0, 50), uniform(rng, 0, 5)};
        return boxAround(c, glm::vec3(uniform(rng, 0.1f, 2.0f)));
    };
    // Takes a random entry out by moving the last one into its place. The list must not be empty.
    auto takeAny = [&](std::vector<std::uint32_t>& from) {
        const std::size_t i = rng() % from.size();
        const std::uint32_t leaf = from[i];
        from[i] = from.back();
        from.pop_back();
        return leaf;
    };
    for (int round = 0; round < 1500; ++round) {
        const std::uint32_t roll = rng() % 10;
        // Inserting is forced while fewer than 4 leaves are in the tree, and skipped when none are
        // left outside. The other two branches therefore find inTree filled.
        if ((roll < 5 || inTree.size() < 4) && !outside.empty()) {
            const std::uint32_t leaf = takeAny(outside);
            boxes[leaf] = randomBox();
            tree.insert(leaf, boxes[leaf]);
            inTree.push_back(leaf);
        } else if (roll < 7) {
            const std::uint32_t leaf = takeAny(inTree);
            tree.remove(leaf);
            outside.push_back(leaf);
        } else {
            const std::uint32_t leaf = inTree[rng() % inTree.size()];
            boxes[leaf] = randomBox();
            tree.reinsert(leaf, boxes[leaf]);
        }
        ASSERT_TRUE(tree.isValid()) << "round " << round;

        const Aabb query = randomBox().grown(3.0f);
        // Multisets, so that a leaf reported twice by one query fails the comparison instead of
        // being merged.
        std::multiset<std::uint32_t> found, expected;
        tree.query(query, [&](std::uint32_t leaf) { found.insert(leaf); });
        for (const std::uint32_t leaf : inTree)
            if (boxes[leaf].overlaps(query)) expected.insert(leaf);
        ASSERT_EQ(found, expected) << "round " << round;
    }
    for (const std::uint32_t leaf : inTree)
        EXPECT_TRUE(tree.contains(leaf));
    for (const std::uint32_t leaf : outside)
        EXPECT_FALSE(tree.contains(leaf));
}

TEST(AabbTreeTest, StaysShallowWhenBoxesArriveInOrder) {
    // Boxes added along a line, the order that turns a naive tree into a list, and a row walking along it.
    AabbTree tree;
    const std::uint32_t count = 1024;
    for (std::uint32_t i = 0; i < count; ++i)
        tree.insert(i, boxAround({static_cast<float>(i), 0, 0}, glm::vec3(0.4f)));
    // 1024 leaves need at least 10 levels of branching, while a tree grown into a list would have
    // about a thousand. The limit of 20 leaves room for imperfect balance.
    EXPECT_LE(tree.height(), 20);
    // Each tenth box moves 0.3 a step and ends 14.7 units further on, past neighbours that stay
    // put, so the balance is also tested under reinsertion.
    for (int step = 0; step < 50; ++step)
        for (std::uint32_t i = 0; i < count; i += 10)
            tree.reinsert(i, boxAround({static_cast<float>(i) + static_cast<float>(step) * 0.3f, 0, 0},
                                       glm::vec3(0.4f)));
    EXPECT_LE(tree.height(), 20);
    EXPECT_TRUE(tree.isValid());
}

} // namespace
} // namespace paddock
