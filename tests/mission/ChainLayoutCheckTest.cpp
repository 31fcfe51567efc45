// The mission's scene checks: a chain parent with other children, active links after the first, a
// checkpoint outside any chain parent, and a pick-or-place effect without both swap objects, each reported
// with the object's path, in-process and through `paddock check-scenes`.
#include "mission/ChainLayoutCheck.h"
#include "mission/CheckpointAnimationCheck.h"
#include "mission/MissionRun.h"
#include "mission/MissionScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs the check on the loaded world and returns the messages in the order they were reported. The
// tests compare with ElementsAre, so an extra message or a changed order fails them as well as a
// missing one.
std::vector<std::string> problemsOf(MissionScene& scene) {
    SceneHarness& h = scene.load();
    std::vector<std::string> problems;
    ChainLayoutCheck::run(h.engine().world(), problems);
    return problems;
}

// A swap object that is not wanted is left out of the JSON altogether, so the field stays unset
// instead of pointing at something missing. The references that are written need addSwapObjects()
// to have put their targets into the scene.
Json particleCheckpoint(const std::string& name, bool withBefore, bool withAfter) {
    Json fields = {{"checkPointType", "ObjectiveTask"},
                   {"objectiveTaskType", "PickORPlace"},
                   {"ActionParticle", {{"ref", "sparkle"}}}};
    if (withBefore) fields["BeforeActionObject"] = {{"ref", "/Bale"}};
    if (withAfter) fields["AfterActionObject"] = {{"ref", "/Stack"}};
    return checkpoint(name, {0, 0, 0}, fields);
}

// The names and the template id must match the references in particleCheckpoint(): "/Bale" and
// "/Stack" are paths from the scene's root, so both objects are added there and not under the
// chain.
void addSwapObjects(MissionScene& scene) {
    scene.add({{"name", "Bale"}});
    scene.add({{"name", "Stack"}});
    scene.templates().push_back(
        {{"id", "sparkle"}, {"name", "Sparkle"}, {"components", {{{"type", "ParticleSystem"}}}}});
}

// Links need not carry a CheckPointSystem: the Transponder, ObjectiveComplete and SimpleCheckpoint
// volumes count as checkpoints too. If the check missed one of these types, that child would be
// reported as a stranger in the chain.
TEST(ChainLayoutCheckTest, AWellFormedChainHasNoProblems) {
    MissionScene scene;
    addSwapObjects(scene);
    scene.add(chain("Chain",
                    {particleCheckpoint("A", true, true), volume("B", {1, 0, 0}, {{"type", "Transponder"}}),
                     volume("C", {2, 0, 0}, {{"type", "ObjectiveComplete"}}),
                     volume("D", {3, 0, 0}, {{"type", "SimpleCheckpoint"}})}));
    EXPECT_THAT(problemsOf(scene), IsEmpty());
}

TEST(ChainLayoutCheckTest, AChainParentWithAnotherChildIsReportedByThatChildsPath) {
    MissionScene scene;
    Json c = chain("Chain", {checkpoint("A", {0, 0, 0}, {}), checkpoint("B", {1, 0, 0}, {})});
    // The extra child is inactive, and has to be reported all the same: the rule is about what the
    // parent holds, not about what is switched on.
    c["children"].push_back({{"name", "Signpost"}, {"active", false}});
    scene.add(c);
    EXPECT_THAT(
        problemsOf(scene),
        ElementsAre(HasSubstr("/Chain/Signpost: a checkpoint chain's parent may hold only checkpoints")));
}

// Swapping the active flags of the two links breaks the rule in both ways at once. That gives two
// messages, one for each link in chain order, and not one for the chain as a whole.
TEST(ChainLayoutCheckTest, OnlyTheFirstLinkMayBeActiveAndItMustBe) {
    MissionScene scene;
    Json c = chain("Chain", {checkpoint("A", {0, 0, 0}, {}), checkpoint("B", {1, 0, 0}, {})});
    c["children"][0]["active"] = false;
    c["children"][1]["active"] = true;
    scene.add(c);
    EXPECT_THAT(problemsOf(scene),
                ElementsAre(HasSubstr("/Chain/A: the first checkpoint of a chain must be active"),
                            HasSubstr("/Chain/B: only the first checkpoint")));
}

TEST(ChainLayoutCheckTest, ACheckpointWithoutAChainParentIsReported) {
    MissionScene scene;
    scene.add(checkpoint("Loose", {0, 0, 0}, {}, true));
    EXPECT_THAT(problemsOf(scene), ElementsAre(HasSubstr("/Loose: a checkpoint must be a child")));
}

// Both swap objects exist in the scene, so what is wrong lies in the unset fields alone. A
// checkpoint gets one message however many of the two it lacks: "Neither" is reported once, like
// the other two.
TEST(ChainLayoutCheckTest, AnEffectNeedsBothSwapObjects) {
    MissionScene scene;
    addSwapObjects(scene);
    scene.add(chain("Chain",
                    {particleCheckpoint("NoBefore", false, true), particleCheckpoint("NoAfter", true, false),
                     particleCheckpoint("Neither", false, false)}));
    EXPECT_THAT(problemsOf(scene),
                ElementsAre(HasSubstr("/Chain/NoBefore: CheckPointSystem.ActionParticle needs both"),
                            HasSubstr("/Chain/NoAfter: CheckPointSystem.ActionParticle needs both"),
                            HasSubstr("/Chain/Neither: CheckPointSystem.ActionParticle needs both")));
}

TEST(ChainLayoutCheckTest, CheckpointAnimationsMustExistOnThePlayersController) {
    // The fixture's player controller has the states Idle, Pick, Wave, Dance and the bool "happy".
    MissionScene scene;
    // Picks and Dances name things the controller has. Reports names the missing state "Brush" but
    // has no objectiveTaskType, so it plays nothing and its name is not checked. Brushes gives one
    // message and Jumps two, for its state and its parameter, which makes the three expected
    // below.
    scene.add(chain(
        "Chain",
        {checkpoint("Picks", {0, 0, 0},
                    {{"checkPointType", "ObjectiveTask"},
                     {"objectiveTaskType", "PickORPlace"},
                     {"ActionAnimationName", "Pick"}}),
         checkpoint("Brushes", {0, 0, 4},
                    {{"checkPointType", "ObjectiveTask"},
                     {"objectiveTaskType", "OnlyAnimation"},
                     {"ActionAnimationName", "Brush"}}),
         checkpoint("Reports", {0, 0, 8},
                    {{"checkPointType", "ObjectiveTask"}, {"ActionAnimationName", "Brush"}}),
         checkpoint("Dances", {0, 0, 12},
                    {{"checkPointType", "animation"}, {"animationname", "Dance"}, {"paraname", "happy"}}),
         checkpoint("Jumps", {0, 0, 16},
                    {{"checkPointType", "animation"}, {"animationname", "Jump"}, {"paraname", "tired"}})}));
    SceneHarness& h = scene.load();
    std::vector<std::string> problems;
    CheckpointAnimationCheck::run(h.engine().world(), problems);
    EXPECT_THAT(
        problems,
        ElementsAre(
            HasSubstr("/Chain/Brushes: CheckPointSystem.ActionAnimationName \"Brush\" is not a state"),
            HasSubstr("/Chain/Jumps: CheckPointSystem.animationname \"Jump\" is not a state"),
            HasSubstr("/Chain/Jumps: CheckPointSystem.paraname \"tired\" is not a bool parameter")));
}

// Both checkpoints animate in the first round, yet one message is expected: it belongs to the
// runner and names the first such checkpoint as the example. In the second round the checkpoints
// merely report, and a runner without an animator is then accepted.
TEST(ChainLayoutCheckTest, ARunnerWithoutAPlayerAnimatorIsReportedWhenItsCheckpointsAnimate) {
    const Json animates = {{"checkPointType", "animation"}, {"animationname", "Dance"}};
    const Json reports = {{"checkPointType", "ObjectiveTask"}};
    for (const bool animating : {true, false}) {
        SCOPED_TRACE(animating);
        MissionScene scene;
        // An explicit null clears the reference, so the runner is there but has no animator.
        scene.levelManager({{"PlayerAnimator", nullptr}});
        scene.add(chain("Chain", {checkpoint("First", {0, 0, 0}, animating ? animates : reports),
                                  checkpoint("Second", {0, 0, 4}, animating ? animates : reports)}));
        SceneHarness& h = scene.load();
        std::vector<std::string> problems;
        CheckpointAnimationCheck::run(h.engine().world(), problems);
        if (animating)
            EXPECT_THAT(problems,
                        ElementsAre(HasSubstr("/LevelManager: LevelManager.PlayerAnimator is not set, "
                                              "but /Chain/First plays animations on the player")));
        else
            EXPECT_THAT(problems, IsEmpty());
    }
}

// The chain is in an included file, but the messages are expected under farm.json, the scene that
// includes it. So the file in a message is the scene that was checked, which need not be the file
// that holds the object.
TEST(ChainLayoutCheckTest, CheckScenesNamesTheFileAndTheObject) {
    TempDir dir;
    dir.write("farm.json", R"({"scene": "farm", "include": ["farm/chain.json"]})");
    // Two faults in one chain: Pick has an effect with neither swap object, and Note is a child
    // that is no checkpoint. Both must appear in a single run, so the command may not stop at the
    // first problem it finds.
    dir.write("farm/chain.json", R"({"objects": [{"name": "Errands", "children": [
        {"name": "Pick", "components": [{"type": "BoxCollider", "isTrigger": true},
            {"type": "CheckPointSystem", "ActionParticle": {"ref": "dust"}}]},
        {"name": "Note", "active": false}]}],
      "templates": [{"id": "dust", "name": "Dust", "components": [{"type": "ParticleSystem"}]}]})");
    const RunResult run = runCheckScenes(dir.path());
    // Problems in a scene make the command exit with 3; its error text is printed along with a
    // mismatch, since the code alone would not tell what went wrong.
    EXPECT_EQ(run.exitCode, 3) << run.errors;
    const std::string file = (dir.path() / "farm.json").string();
    EXPECT_THAT(run.errors, HasSubstr(file + ": /Errands/Pick: CheckPointSystem.ActionParticle needs both"));
    EXPECT_THAT(run.errors, HasSubstr(file + ": /Errands/Note: a checkpoint chain's parent may hold only"));
}

} // namespace
} // namespace paddock::test
