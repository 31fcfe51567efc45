// The faults a frame rate can hide, each played headless at every rate of the table: a checkpoint met in a
// later physics step of the frame that activated it, two links met in one frame, the typed description
// against the clock, and a long countdown.
#include "level/LevelRun.h"
#include "level/LevelSceneCopy.h"
#include "mission/MissionScene.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

class FrameRateFaults : public FrameRateTest {
protected:
    // Plays the mission scene headless at the table's rate for `seconds` with `script`.
    RunResult play(MissionScene& scene, const std::string& script, double seconds) {
        const auto& folder = scene.write();
        TempDir dir;
        const auto input = dir.write("input.txt", script);
        RunResult r =
            runPaddock({"--scenes", folder.string(), "--scene", "mission", "--fps", std::to_string(fps()),
                        "--input", input.string(), "--seconds", secondsText(seconds)});
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        return r;
    }
    static int objectivesDone(const RunResult& r) {
        const Json* c = r.component("/LevelManager", "LevelManager");
        return c ? (*c)["ObjectiveCompleted"].get<int>() : -1;
    }
};

const Json kReport = {{"checkPointType", "ObjectiveTask"}, {"AutoAction", true}};

Json reporting(const std::string& name, std::vector<float> at, const std::string& objective,
               const char* triggerType = "Enter") {
    Json fields = kReport;
    fields["ObjectiveName"] = objective;
    fields["triggerType"] = triggerType;
    return checkpoint(name, std::move(at), fields);
}

// The next link's volume is where the player already stands when it is activated: it hears the player in
// the following physics step, which at 20 and 30 fps is often in the same frame. It must have started (found
// its level runner) by then, or its objective is lost and the chain stalls.
TEST_P(FrameRateFaults, ALinkMetInTheStepAfterItsActivationReportsItsObjective) {
    const struct {
        const char* what;
        const char* firstType;
        std::vector<float> firstAt;
    } cases[] = {
        {"entering two overlapping links", "Enter", {10, 0, 0}},
        {"leaving an Exit link straight into the next one", "Exit", {0, 0, -20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionScene scene;
        scene.objectives({"first", "second", "third"});
        scene.add(
            chain("Chain", {reporting("A", c.firstAt, "first", c.firstType),
                            reporting("B", {10, 0, 0}, "second"), reporting("C", {40, 0, 0}, "third")}));
        const RunResult r = play(scene, "1.0 move /Player 10 0 0\n", 2.0);
        EXPECT_EQ(objectivesDone(r), 2);
        EXPECT_EQ(r.object("/Chain/B"), nullptr) << "the second link handed over";
        ASSERT_NE(r.object("/Chain/C"), nullptr);
        EXPECT_TRUE((*r.object("/Chain/C"))["activeInHierarchy"].get<bool>());
    }
}

// Two links passed in one frame: the first is still a child until the frame ends, and the second must hand
// over to the sibling after itself, not to "child 1", which is itself.
TEST_P(FrameRateFaults, TwoLinksPassedInOneFrameHandOverInTurn) {
    MissionScene scene;
    const Json simple = {{"checkPointType", "Simple"}, {"AutoAction", true}};
    scene.add(chain("Chain", {checkpoint("A", {10, 0, 0}, simple), checkpoint("B", {10, 0, 0}, simple),
                              checkpoint("C", {40, 0, 0}, simple)}));
    const RunResult r = play(scene, "1.0 move /Player 10 0 0\n", 2.0);
    EXPECT_EQ(r.object("/Chain/A"), nullptr);
    EXPECT_EQ(r.object("/Chain/B"), nullptr);
    ASSERT_NE(r.object("/Chain/C"), nullptr);
    EXPECT_TRUE((*r.object("/Chain/C"))["activeInHierarchy"].get<bool>());
}

// A 600 s countdown runs out within a frame of its time at every rate: counted in float frame by frame it
// ended 0.6 s early at 144 fps and 0.16 s late at 300 fps.
TEST_P(FrameRateFaults, ALongCountdownRunsOutOnTime) {
    const double frame = 1.0 / fps();
    for (const double offset : {-2 * frame, 2 * frame}) {
        MissionScene scene;
        scene.objectives({"only"}, 600);
        scene.levelManager({{"isTimeTrial", true}});
        // The start button's operation starts the countdown at 1 s.
        const RunResult r = play(scene, "1.0 call /Managers GameManager StartOK\n", 601 + offset);
        const Json* lm = r.component("/LevelManager", "LevelManager");
        ASSERT_NE(lm, nullptr);
        EXPECT_EQ((*lm)["UseTimer"].get<bool>(), offset < 0) << "offset " << offset;
    }
}

class FrameRateTyping : public FrameRateTest {};

// An 88-character description types a character every 0.05 s from 2.51 s on; just before its panel hides
// at 7.01 s it shows all 88 characters whatever the rate (a wait counted from the frame that noticed the
// last one rounded every wait up to whole frames: 66 characters at 30 fps, 79 at 144). The shipped
// descriptions are shorter, so the test sets one of that length.
TEST_P(FrameRateTyping, TheDescriptionTypesAgainstTheClock) {
    LevelSceneCopy copy;
    copy.levelManager(1)["LevelDescription"] = std::string(88, 'a');
    const LevelRun run = runLevelOn(copy.write(), 1, "", 420);
    const auto shown = run.level("currentText").get<std::string>().size();
    EXPECT_EQ(shown, 88u);
}

PADDOCK_FRAME_RATE_TABLE(FrameRateFaults);
PADDOCK_FRAME_RATE_TABLE(FrameRateTyping);

} // namespace
} // namespace paddock::test
