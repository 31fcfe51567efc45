// Scene loading as the menus and the loading screen use it: of the requests made during a frame the last
// wins and takes effect at its end; asynchronous loads report rising progress and hold the old scene
// while activation is not allowed. Scenes are tiny files written by each test.
#include "platform/behaviour/ClassBuilder.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock {
namespace {

using test::SceneHarness;
using test::TempDir;
using ::testing::ElementsAre;

// Scenes A, B and C, each with one object named after it: /InA, /InB, /InC.
struct Scenes3 {
    TempDir dir;
    Scenes3() {
        for (const char* name : {"A", "B", "C"})
            dir.write(std::string(name) + ".json", std::string("{\"scene\": \"") + name +
                                                       "\", \"objects\": [{\"name\": \"In" + name + "\"}]}");
    }
};

std::string loadedScene(Engine& engine) {
    for (const char* name : {"A", "B", "C"})
        if (engine.world().find(std::string("/In") + name)) return name;
    return "none";
}

// Asks for loads from the phases of a frame; an empty name asks for nothing.
class Requester : public Behaviour {
public:
    static constexpr const char* className = "Requester";
    static void describe(ClassBuilder<Requester>& c) {
        c.op("Call", &Requester::Call, "asks from a named call");
    }

    std::string inUpdate, inSequence, inCall;
    void start() override {
        startSequence(askNextFrame());
        invoke("Call", 0.01f); // due in frame 1, as the sequence is
    }
    void update() override { ask(inUpdate); }
    void Call() { ask(inCall); }

private:
    void ask(const std::string& name) {
        if (!name.empty()) engine().scenes().load(name);
    }
    Sequence askNextFrame() {
        co_await nextFrame();
        ask(inSequence);
    }
};

TEST(ScenesTest, TheLastRequestOfAFrameWinsAtItsEnd) {
    struct Case {
        const char* name;
        std::string before, inUpdate, inSequence, inCall;
        std::string expected;
    };
    // Frame 0 runs start (the sequence waits); the requests come in frame 1.
    const Case cases[] = {
        {"none", "", "", "", "", "A"},
        {"between frames only", "B", "", "", "", "B"},
        {"update, then a named call", "", "B", "", "C", "C"},
        {"update, then a sequence", "", "B", "C", "", "C"},
        {"a sequence, then a named call", "", "", "B", "C", "C"},
        {"between frames, then update", "C", "B", "", "", "B"},
        {"the same scene again reloads it", "", "A", "", "", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenes3 files;
        SceneHarness h(files.dir.path());
        h.load("A");
        const Ref<SceneObject> original = &h.object("/InA");
        Requester& r = h.engine().world().createObject("Requester").addComponent<Requester>();
        h.frames(1);
        r.inUpdate = c.inUpdate;
        r.inSequence = c.inSequence;
        r.inCall = c.inCall;
        if (!c.before.empty()) h.engine().scenes().load(c.before);
        EXPECT_EQ(loadedScene(h.engine()), "A") << "nothing changes before the end of the frame";
        h.frames(1);
        EXPECT_EQ(loadedScene(h.engine()), c.expected);
        EXPECT_EQ(h.engine().scenes().activeScene(), c.expected);
        const bool loaded = c.name != std::string("none");
        const std::vector<std::string> loads =
            loaded ? std::vector<std::string>{"A", c.expected} : std::vector<std::string>{"A"};
        EXPECT_EQ(h.engine().scenes().loads(), loads);
        EXPECT_EQ(static_cast<bool>(original), !loaded) << "a load replaces every object";
        h.frames(2);
        EXPECT_EQ(h.engine().scenes().loads().size(), loaded ? 2u : 1u) << "one request, one load";
    }
}

TEST(ScenesTest, AnAsyncLoadReportsRisingProgressThenTakesOver) {
    Scenes3 files;
    SceneHarness h(files.dir.path());
    h.load("A");
    const auto op = h.engine().scenes().loadAsync("B");
    EXPECT_EQ(op->scene, "B");
    EXPECT_FALSE(op->isDone);
    float last = op->progress;
    int frames = 0;
    while (!op->isDone && frames < 100) {
        EXPECT_EQ(loadedScene(h.engine()), "A") << "frame " << frames;
        h.frames(1);
        ++frames;
        EXPECT_GT(op->progress, last) << "frame " << frames;
        last = op->progress;
        if (!op->isDone) {
            EXPECT_LT(op->progress, 0.9f + 1e-6f);
        }
    }
    EXPECT_EQ(frames, Scenes::kAsyncLoadFrames);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(loadedScene(h.engine()), "B");
    EXPECT_THAT(h.engine().scenes().loads(), ElementsAre("A", "B"));
    h.frames(5);
    EXPECT_THAT(h.engine().scenes().loads(), ElementsAre("A", "B")) << "a finished load does not repeat";
}

TEST(ScenesTest, WithoutActivationTheOldSceneStaysUntilItIsAllowed) {
    Scenes3 files;
    SceneHarness h(files.dir.path());
    h.load("A");
    const auto op = h.engine().scenes().loadAsync("C");
    op->allowSceneActivation = false;
    h.frames(60);
    EXPECT_FLOAT_EQ(op->progress, 0.9f) << "progress rests at 0.9";
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(loadedScene(h.engine()), "A");
    EXPECT_THAT(h.engine().scenes().loads(), ElementsAre("A"));

    op->allowSceneActivation = true;
    EXPECT_EQ(loadedScene(h.engine()), "A") << "takes effect at the end of the next frame";
    h.frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(loadedScene(h.engine()), "C");
    EXPECT_EQ(h.engine().scenes().activeScene(), "C");
    EXPECT_THAT(h.engine().scenes().loads(), ElementsAre("A", "C"));
}

} // namespace
} // namespace paddock
