// The check that what a player must see or reach is drawn: the shipped scenes pass, and an object of
// each kind stripped of its RenderShapes (on itself and its children) is named by its path.
#include "level/LevelSceneCopy.h"
#include "platform/data/SceneChecks.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

void stripShapes(Json& object) {
    if (object.contains("components")) {
        Json kept = Json::array();
        for (const Json& c : object["components"])
            if (c["type"] != "RenderShape") kept.push_back(c);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (Json& child : object["children"])
            stripShapes(child);
}

std::vector<std::string> undrawn(LevelSceneCopy& copy) {
    auto h = copy.start(1);
    std::vector<std::string> mine;
    for (const std::string& line : SceneChecks::run(h->engine().world()))
        if (line.find("RenderShape") != std::string::npos) mine.push_back(line);
    return mine;
}

TEST(SeenObjectsCheck, ShippedScenesDrawEverythingThePlayerMustSee) {
    for (const char* scene : {"main_scene", "Menu", "inapp", "levelselecion", "select_map", "Loading"}) {
        SceneHarness h(shippedScenes());
        h.load(scene);
        std::vector<std::string> mine;
        for (const std::string& line : SceneChecks::run(h.engine().world()))
            if (line.find("RenderShape") != std::string::npos) mine.push_back(line);
        EXPECT_EQ(mine, std::vector<std::string>{}) << scene;
    }
}

TEST(SeenObjectsCheck, EachUndrawnObjectIsNamed) {
    const struct {
        const char* file;
        const char* object;
        const char* expected;
    } cases[] = {
        {"main_scene.json", "Horse0",
         "/Horses/Horse0: the player's horse has no RenderShape on itself or a child"},
        {"main_scene.json", "PlayerVehicle",
         "/PlayerVehicle: the player's vehicle has no RenderShape on itself or a child"},
        {"main_scene/level01.json", "Pond",
         "/Level01/Pond: a water volume has no RenderShape on itself or a child"},
        {"main_scene/level01.json", "HayField",
         "/Level01/HayField: a food volume has no RenderShape on itself or a child"},
        {"main_scene/level01.json", "AtPond",
         "/Level01/Needs/AtPond: a checkpoint has no RenderShape on itself or a child"},
        {"main_scene/level05.json", "Briefing",
         "/Level05/Jobs/Briefing: a checkpoint has no RenderShape on itself or a child"},
        {"main_scene/level08.json", "Colt", "/Level08/Colt: a foal has no RenderShape on itself or a child"},
        {"main_scene/level08.json", "FillyPen",
         "/Level08/FillyPen: a home spot has no RenderShape on itself or a child"},
        {"main_scene/level08.json", "ColtStable",
         "/Level08/ColtStable: a home spot has no RenderShape on itself or a child"},
        {"main_scene/level09.json", "Mare", "/Level09/Mare: a rival has no RenderShape on itself or a child"},
        {"main_scene/level09.json", "Bend",
         "/Level09/Route/Bend: a race marker has no RenderShape on itself or a child"},
        {"main_scene/level11.json", "Lion",
         "/Level11/Lion: the predator has no RenderShape on itself or a child"},
        {"main_scene/level12.json", "Runaway",
         "/Level12/Runaway: the runaway has no RenderShape on itself or a child"},
        {"main_scene/level03.json", "GateClosed",
         "/Level03/Yard/GateClosed: switched on by the checkpoint /Level03/Rounds/Gate but has no "
         "RenderShape on itself or a child"},
    };
    for (const auto& c : cases) {
        LevelSceneCopy copy(shippedScenes());
        stripShapes(copy.object(c.file, c.object));
        EXPECT_EQ(undrawn(copy), std::vector<std::string>{c.expected}) << c.object;
    }
}

TEST(SeenObjectsCheck, ACheckpointMaySwitchOnAScriptButNotAnUndrawnVolume) {
    // Level 2's start line switches on the hold script: nothing to see. Give the script a volume to reach
    // and it must be drawn.
    LevelSceneCopy copy(shippedScenes());
    EXPECT_EQ(undrawn(copy), std::vector<std::string>{});
    copy.object("main_scene/level02.json", "StartHold")["components"].push_back(
        Json::parse(R"({ "type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true })"));
    const auto problems = undrawn(copy);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("/Level02/StartHold: switched on by the checkpoint /Level02/"))
        << problems[0];
}

} // namespace
} // namespace paddock::test
