// The front-end screens' data checks, run by `paddock check-scenes` on a copy of the shipped scenes:
// the shipped screens pass, and each broken contract is one line naming the object's path.
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace paddock::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Scene data is broken on purpose, one contract at a time, and the checker's exit code and texts
// are compared with what that break should give. The search by name goes depth first, takes an
// object before its children and returns a reference, so a change made through it lands in the
// parsed scene. The changed scene is written over its copy in a temporary folder, and the command
// runs on that folder. Counts that depend on the number of levels are read from the shipped scene,
// so they follow the data.
Json& named(Json& objects, const std::string& name) {
    for (Json& o : objects) {
        if (o.value("name", "") == name) return o;
        // A branch without the name throws, which here just means that the search goes on with the
        // next sibling.
        if (o.contains("children")) try {
                return named(o["children"], name);
            } catch (const std::out_of_range&) {
            }
    }
    throw std::out_of_range("no object named " + name);
}

// A copy of the shipped scenes with one scene file changed.
RunResult checkWith(const std::string& scene, const std::function<void(Json& objects)>& change) {
    // The folder must live until the check has run; it goes when this function returns.
    TempDir dir;
    fs::copy(shippedScenes(), dir.path() / "scenes", fs::copy_options::recursive);
    const fs::path file = dir.path() / "scenes" / (scene + ".json");
    Json j = Json::parse(std::ifstream(file));
    change(j["objects"]);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the checker reads it.
    std::ofstream(file) << j.dump(1);
    return runCheckScenes(dir.path() / "scenes");
}

TEST(FrontendSceneChecks, ShippedScreensPass) {
    const RunResult r = runCheckScenes(shippedScenes());
    EXPECT_EQ(r.exitCode, 0) << r.errors;
}

// The number of level roots main_scene's lvl lists.
std::size_t shippedLevelCount() {
    // Searches the components of root objects, not of their children, and stops at the first lvl;
    // without one the count is 0.
    const Json scene = Json::parse(std::ifstream(shippedScenes() / "main_scene.json"));
    for (const Json& o : scene["objects"])
        for (const Json& c : o.value("components", Json::array()))
            if (c["type"] == "lvl") return c["lvls"].size();
    return 0;
}

TEST(FrontendSceneChecks, EachBrokenContractIsNamed) {
    const std::size_t levels = shippedLevelCount();
    // With 10 levels, for example, erasing the child at index 9 leaves 9 buttons, and the line
    // must say 9 buttons against 10 levels.
    const std::string oneButtonShort = "/Canvas/Levels: " + std::to_string(levels - 1) +
                                       " level buttons, but main_scene's lvl lists " +
                                       std::to_string(levels) + " levels";
    const struct {
        const char* scene;
        std::string expected;
        std::function<void(Json&)> breakIt;
    } cases[] = {
        {"levelselecion", oneButtonShort,
         [levels](Json& o) { named(o, "Levels")["children"].erase(levels - 1); }},
        {"levelselecion",
         "/Canvas/Levels/Level3: level button 3 needs a child, hidden while the level is locked",
         [](Json& o) { named(o, "Level3")["children"] = Json::array(); }},
        {"levelselecion",
         "/Canvas/Levels/Level2: level button 2 must call setupLevel with 2 on a levelmanager when clicked",
         [](Json& o) { named(o, "Level2")["components"][2]["onClick"][0]["arg"] = 3; }},
        {"levelselecion", "/LevelSelection: levelmanager.container is not set",
         [](Json& o) { named(o, "LevelSelection")["components"][0].erase("container"); }},
        {"inapp",
         "/Stable: inapp_script.Horses[1] /Horses/Pony1 is not named as main_scene's GameManager.player[1] "
         "/Horses/Horse1",
         [](Json& o) {
             named(o, "Horse1")["name"] = "Pony1";
             // The reference has to follow the new name; otherwise it would point at a path that
             // no longer exists, and the names would not be what is tested.
             named(o, "Stable")["components"][0]["Horses"][1]["ref"] = "/Horses/Pony1";
         }},
        {"inapp", "/Stable: inapp_script has 2 horses, but main_scene's GameManager.player has 3",
         [](Json& o) {
             Json& stable = named(o, "Stable")["components"][0];
             // Horse and price go together, so the two lists stay equal in length and the mismatch
             // is with GameManager.player alone. The next case removes just a price to test the
             // other count.
             stable["Horses"].erase(2);
             stable["Prices_of_Horses"].erase(2);
         }},
        {"inapp", "/Stable: inapp_script has 3 horses but 2 prices",
         [](Json& o) { named(o, "Stable")["components"][0]["Prices_of_Horses"].erase(2); }},
        {"inapp", "/Stable: inapp_script.Horses[2] /Horses/Horse2 must start inactive",
         [](Json& o) { named(o, "Horse2")["active"] = true; }},
        {"Menu", "/Menu: menu.exitpopup /Canvas/ExitPopup must start inactive",
         [](Json& o) { named(o, "ExitPopup")["active"] = true; }},
        {"Loading", "/Loader: LoadingBarScript.loadingbar is not set",
         [](Json& o) { named(o, "Loader")["components"][0].erase("loadingbar"); }},
    };
    for (const auto& c : cases) {
        const RunResult r = checkWith(c.scene, c.breakIt);
        EXPECT_EQ(r.exitCode, 3) << c.expected;
        EXPECT_THAT(r.errors, HasSubstr(std::string(c.scene) + ".json: " + c.expected)) << r.errors;
        // The summary must count one problem, so a new case has to break a single contract without
        // setting off a second report.
        EXPECT_THAT(r.out, HasSubstr("1 problem")) << c.expected << "\n" << r.errors;
    }
}

} // namespace
} // namespace paddock::test
