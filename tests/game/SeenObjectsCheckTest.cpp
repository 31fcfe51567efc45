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

// The objects stripped, by level key (0: the level scene's own file), with what each is to the player.
const struct {
    int level;
    const char* object;
    const char* path;
    const char* role;
} kUndrawn[] = {
    {0, "Horse0", "/Horses/Horse0", "the player's horse"},
    {0, "PlayerVehicle", "/PlayerVehicle", "the player's vehicle"},
    {1, "Pond", "/Level01/Pond", "a water volume"},
    {1, "HayField", "/Level01/HayField", "a food volume"},
    {1, "AtPond", "/Level01/Needs/AtPond", "a checkpoint"},
    {5, "Briefing", "/Level05/Jobs/Briefing", "a checkpoint"},
    {4, "Colt", "/Level04/Colt", "a foal"},
    {4, "FillyPen", "/Level04/FillyPen", "a home spot"},
    {4, "ColtStable", "/Level04/ColtStable", "a home spot"},
    {7, "Mare", "/Level07/Mare", "a rival"},
    {7, "Bend", "/Level07/Route/Bend", "a race marker"},
    {11, "Lion", "/Level11/Lion", "the predator"},
    {12, "Runaway", "/Level12/Runaway", "the runaway"},
    {3, "GateClosed", "/Level03/Yard/GateClosed", "switched on by the checkpoint /Level03/Rounds/Gate but"},
};

std::string fileOf(int level) {
    return level == 0 ? "main_scene.json" : levelFile(level);
}

TEST(SeenObjectsCheck, EachUndrawnObjectIsNamed) {
    for (const auto& c : kUndrawn) {
        LevelSceneCopy copy(shippedScenes());
        stripShapes(copy.object(fileOf(c.level), c.object));
        const std::string expected =
            std::string(c.path) + ": " + c.role + " has no RenderShape on itself or a child";
        EXPECT_EQ(undrawn(copy), std::vector<std::string>{expected}) << c.object;
    }
}

TEST(SeenObjectsCheck, ACheckpointMaySwitchOnAScriptButNotAnUndrawnVolume) {
    // Level 2's start line switches on the hold script: nothing to see. Give the script a volume to reach
    // and it must be drawn.
    LevelSceneCopy copy(shippedScenes());
    EXPECT_EQ(undrawn(copy), std::vector<std::string>{});
    copy.object(levelFile(2), "StartHold")["components"].push_back(
        Json::parse(R"({ "type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true })"));
    const auto problems = undrawn(copy);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("/Level02/StartHold: switched on by the checkpoint /Level02/"))
        << problems[0];
}

} // namespace
} // namespace paddock::test
