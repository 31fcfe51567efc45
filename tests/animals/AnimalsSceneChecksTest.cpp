// The scene data that feeding, followers, races and chores rely on: the shipped scenes pass, and each
// broken contract is reported with the object's path.
#include "level/LevelSceneCopy.h"
#include "platform/data/SceneChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace paddock::test {
namespace {

// Tests the scene checks from both sides: the shipped scenes must give exit code 0, and each small
// edit in a table must give exactly its one expected message. problems() starts a copy of the
// scenes and runs the checks on the world that was loaded from it.
std::vector<std::string> problems(LevelSceneCopy& copy) {
    auto h = copy.start(0);
    return SceneChecks::run(h->engine().world());
}

TEST(AnimalsSceneChecks, TheShippedScenesPass) {
    const RunResult run = runCheckScenes(shippedScenes());
    // The run's output and errors are attached, so a failure shows what was reported.
    EXPECT_EQ(run.exitCode, 0) << run.out << run.errors;
}

// Each row pairs a message with the edit that causes it. Edits that use an index, such as Colt's
// component 3, rely on the order in the level file; reordering that file changes what the row
// breaks.
TEST(AnimalsSceneChecks, EachBrokenContractIsReported) {
    const struct {
        const char* expected;
        std::function<void(LevelSceneCopy&)> breakIt;
    } cases[] = {
        {"/Level04/Colt: follow_script.Players has 2 entries, but \"CurrentItemInPlay\" can name any of "
         "GameManager.player's 3",
         [](LevelSceneCopy& c) { c.component(levelFile(4), "Colt", "follow_script")["Players"].erase(2); }},
        {"/Level07/FinishLine: win_loose.Obj_name \"Win\" names no objective of its level",
         [](LevelSceneCopy& c) { c.component(levelFile(7), "FinishLine", "win_loose")["Obj_name"] = "Win"; }},
        {"/Level04/ColtStable: stop_follower.Mate /Level04/Colt has no follow_script",
         [](LevelSceneCopy& c) { c.object(levelFile(4), "Colt")["components"].erase(3); }},
        {"/Level07/Route/Bend: a route marker must be tagged \"checkpoint\"",
         [](LevelSceneCopy& c) { c.object(levelFile(7), "Bend").erase("tag"); }},
        {"/Level07/Mare: a running rival must be tagged \"racer\"",
         [](LevelSceneCopy& c) { c.object(levelFile(7), "Mare")["tag"] = "Rival"; }},
        {"/Level01/HayField: Eatables.no_of_eatables[1] is not set",
         [](LevelSceneCopy& c) {
             // Set to null rather than erased, so the list keeps its length and entry 1 is the one
             // reported.
             c.component(levelFile(1), "HayField", "Eatables")["no_of_eatables"][1] = nullptr;
         }},
        {"/Level08/BedroomDoor: the bedroom door's level holds 5 dust spots; the door opens only after "
         "exactly 6",
         [](LevelSceneCopy& c) { c.object(levelFile(8), "Dust")["children"].erase(0); }},
        {"dust spots find the father's model by the name \"FatherModel\", and the scene has no such object",
         [](LevelSceneCopy& c) {
             // The cat's reference goes by path, so it is moved along with the name. Left alone it
             // would point at an object that is no longer there, and the case would not be about
             // the name alone.
             c.object(levelFile(8), "FatherModel")["name"] = "Dad";
             c.component(levelFile(8), "Cat", "cat_teasing")["playerPos"]["ref"] =
                 "/Level08/ThirdPersonCharacter/Dad";
         }},
        {"/Level08/Cat: cat_teasing.playerPos is not set",
         [](LevelSceneCopy& c) { c.component(levelFile(8), "Cat", "cat_teasing").erase("playerPos"); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one edit from showing up in the next.
        LevelSceneCopy copy(shippedScenes());
        c.breakIt(copy);
        // The whole list is compared, so an edit that causes a second problem fails too.
        EXPECT_EQ(problems(copy), std::vector<std::string>{c.expected});
    }
}

} // namespace
} // namespace paddock::test
