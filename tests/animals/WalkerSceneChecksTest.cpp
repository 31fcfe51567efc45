// The walkers' and the chase's scene checks on a copy of the shipped level scene: it passes as shipped,
// and each broken contract is reported with the object's path.
#include "level/LevelSceneCopy.h"
#include "platform/data/SceneChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace paddock::test {
namespace {

const std::string kLion = "main_scene/level11.json";
const std::string kRunaway = "main_scene/level12.json";

// Runs the scene checks on the whole world but keeps only the lines of these two levels, so a
// problem elsewhere in the scene cannot fail these tests. Edits to the copy must be made before
// the call, because the scene is started here.
std::vector<std::string> walkerProblems(LevelSceneCopy& copy) {
    auto h = copy.start(0);
    std::vector<std::string> mine;
    for (const std::string& line : SceneChecks::run(h->engine().world()))
        if (line.starts_with("/Level11") || line.starts_with("/Level12")) mine.push_back(line);
    return mine;
}

// The baseline for the cases below: with no problems as shipped, a line reported there comes from
// that case's edit.
TEST(WalkerSceneChecks, ShippedSceneHasNoProblems) {
    LevelSceneCopy copy;
    EXPECT_EQ(walkerProblems(copy), std::vector<std::string>{});
}

TEST(WalkerSceneChecks, EachBrokenContractIsReported) {
    const struct {
        const char* expected;
        std::function<void(LevelSceneCopy&)> breakIt;
    } cases[] = {
        {"/Level12/Ewe: NM_Patrol needs at least one patrol point in points",
         [](LevelSceneCopy& c) { c.component(kRunaway, "Ewe", "NM_Patrol")["points"] = Json::array(); }},
        {"/Level12/Dog: a walker (navmesh or NM_Patrol) needs a NavAgent on its object",
         [](LevelSceneCopy& c) { c.object(kRunaway, "Dog")["components"].erase(0); }},
        {"/Level11/Lion: lion_health needs at least one entry in Respawn_location",
         [](LevelSceneCopy& c) {
             c.component(kLion, "Lion", "lion_health")["Respawn_location"] = Json::array();
         }},
        {"/Level11/Lion: lion_health needs an active object tagged res_prefab beside it",
         [](LevelSceneCopy& c) { c.object(kLion, "LionTemplate")["active"] = false; }},
        {"/Level11/LionTemplate: the res_prefab object needs a PrefabLink naming the replacement's template",
         [](LevelSceneCopy& c) { c.object(kLion, "LionTemplate")["components"] = Json::array(); }},
        {"/Level12/Cart: collisionchase.levelupp must carry a GameManager",
         [](LevelSceneCopy& c) {
             // The reference still names an existing object, so the check has to look for the
             // GameManager on it and not just for an empty reference.
             c.component(kRunaway, "Cart", "collisionchase")["levelupp"] = {{"ref", "/Level12"}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new copy for each case keeps one break from adding its line to the next case's list.
        LevelSceneCopy copy;
        c.breakIt(copy);
        // One break must give exactly this one line: a missing line, a different text or an extra
        // problem fails the case.
        EXPECT_EQ(walkerProblems(copy), std::vector<std::string>{c.expected});
    }
}

} // namespace
} // namespace paddock::test
