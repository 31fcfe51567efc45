// The level scene's data checks: the shipped scene passes, and each broken contract is named with the
// object's path.
#include "level/LevelSceneCopy.h"
#include "platform/data/SceneChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace paddock::test {
namespace {

// Loads the copy and runs the scene checks on it before any frame, so they see the objects as the
// files describe them. Only lines that mention Level or GameManager, in the path or in the
// message, are kept, in the order the checks gave them.
std::vector<std::string> levelProblems(LevelSceneCopy& copy) {
    auto h = copy.start(0);
    std::vector<std::string> mine;
    // A new case whose message contains neither word is filtered out here and would look like a
    // scene without problems.
    for (const std::string& line : SceneChecks::run(h->engine().world()))
        if (line.find("Level") != std::string::npos || line.find("GameManager") != std::string::npos)
            mine.push_back(line);
    return mine;
}

// The cases below rely on this: they expect one line each, which works only if the unchanged scene
// gives none.
TEST(LevelSceneChecks, ShippedSceneHasNoProblems) {
    LevelSceneCopy copy;
    EXPECT_EQ(levelProblems(copy), std::vector<std::string>{});
}

TEST(LevelSceneChecks, EachBrokenContractIsReported) {
    // Each row pairs the full text of the message with a change to the scene's JSON, made before
    // the scene is loaded. Indexes in the messages count from 0, so lvls[1] is /Level02.
    const struct {
        const char* expected;
        std::function<void(LevelSceneCopy&)> breakIt;
    } cases[] = {
        {"/Levels: lvl.lvls[1] /Level02 must start inactive",
         [](LevelSceneCopy& c) { c.object(levelFile(2), "Level02")["active"] = true; }},
        {"/Level01/LevelManager: the LevelManager's object must be tagged \"LevelManager\"",
         [](LevelSceneCopy& c) { c.object(levelFile(1), "LevelManager").erase("tag"); }},
        {"/Level01/LevelManager: LevelManager.hudPopupManager is not set",
         [](LevelSceneCopy& c) { c.levelManager(1).erase("hudPopupManager"); }},
        {"/Level02/LevelManager: UseLevelStartCutscene is set but LevelStartCutsceneCamera carries no "
         "LevelStartCutscene",
         [](LevelSceneCopy& c) { c.levelManager(2).erase("LevelStartCutsceneCamera"); }},
        {"/Managers/GameManager: GameManager.player[1] /Horses/Horse1 has no animation state \"H_Eat\"",
         [](LevelSceneCopy& c) {
             // Replaces the whole list, so the horse loses H_Eat and keeps just a state the
             // message does not name.
             c.component("main_scene.json", "Horse1", "AnimationController")["states"] =
                 Json::array({"H_Drink"});
         }},
        {"/Managers/GameManager: GameManager.player[2] /Horses/Horse2 is not tagged \"Animal\"",
         [](LevelSceneCopy& c) { c.object("main_scene.json", "Horse2")["tag"] = "Player"; }},
        {"/Level01/LevelManager: LevelDescription has 51 characters; only 50 are typed out 2 s before its "
         "panel hides",
         [](LevelSceneCopy& c) { c.levelManager(1)["LevelDescription"] = std::string(51, 'a'); }},
        {"/Level12/LevelManager: LevelDescription has 51 characters; only 50 are typed out 2 s before its "
         "panel hides",
         [](LevelSceneCopy& c) {
             // Counted in characters: fifty-one umlauts are more than fifty, though each takes two bytes.
             std::string text;
             // 51 characters in 102 bytes; a check that counted bytes would report 102 and miss
             // the expected text.
             for (int i = 0; i < 51; ++i)
                 text += "\xc3\xb6";
             c.levelManager(12)["LevelDescription"] = text;
         }},
        {"/Level05/ObjectivePopup: the popup has no button that leads on, only ones that close the "
         "objectives",
         [](LevelSceneCopy& c) {
             // The briefing's Ready button no longer puts the list away; only the close button is left.
             for (Json& component : c.object(levelFile(5), "TaskBar")["children"][0]["components"])
                 if (component["type"] == "Button") component["onClick"].erase(1);
         }},
        {"/PopCanvas/LevelFailPopup: the popup has no button that leads on, only ones that close the "
         "objectives",
         [](LevelSceneCopy& c) {
             // The popup's buttons sit among its children, so an empty list leaves it with none.
             c.object("main_scene.json", "LevelFailPopup")["children"] = Json::array();
         }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one break from showing up in the next.
        LevelSceneCopy copy;
        c.breakIt(copy);
        // Comparing the whole list means that a break must give its own message and no second one.
        EXPECT_EQ(levelProblems(copy), std::vector<std::string>{c.expected});
    }
}

} // namespace
} // namespace paddock::test
