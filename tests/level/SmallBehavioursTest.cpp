// The small level behaviours: the event camera, player placement, the objective list's look-ups, the level
// progress operations and the activation of the chosen level's root.
#include "frontend/levelmanager.h"
#include "frontend/lvl.h"
#include "level/EventCamera.h"
#include "level/LevelSceneCopy.h"
#include "level/ObjectiveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace paddock::test {
namespace {

// Compares whole lines, so a longer log line that merely contains the text is not counted.
int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

float yawOf(const SceneObject& o) {
    return o.eulerAngles().y;
}

// The camera is switched on by hand after the level's first frame, so the frame after that is its
// first turn. The angle is measured between the start point and the current place, both seen from
// the horse plus the camera's Offset.
TEST(EventCamera, StartsAtItsStartPointAndCirclesTheHorseOneDegreeAFrame) {
    LevelSceneCopy copy;
    auto h = copy.start(1);
    h->frames(1);
    SceneObject& camera = h->object("/Level01/EventCamera");
    camera.setActive(true); // as the last objective does
    h->frames(1);
    auto& ec = *camera.getComponent<EventCamera>();
    EXPECT_EQ(ec.Target.get(), &h->object("/Horses/Horse0"));
    const Vec3 centre = h->object("/Horses/Horse0").position() + ec.Offset;
    const Vec3 start = h->object("/Level01/EventCameraStart").position();
    // Dropping y and normalising makes the dot product of two results the cosine of the horizontal
    // angle alone. The callers cap it at 1 because rounding can push it just above, and acos would
    // then return NaN.
    const auto flat = [&](const Vec3& p) { return glm::normalize(Vec3(p.x - centre.x, 0, p.z - centre.z)); };
    // One frame has turned it 1 degree from its start point, looking at the horse.
    EXPECT_NEAR(glm::degrees(std::acos(std::min(1.0f, glm::dot(flat(start), flat(camera.position()))))), 1,
                1e-2);
    // With the one frame already run this makes 90 frames, so 90 degrees at one degree a frame.
    // The checks after it show that the circling keeps both the view on the centre and the
    // distance to it.
    h->frames(89);
    EXPECT_NEAR(glm::degrees(std::acos(std::min(1.0f, glm::dot(flat(start), flat(camera.position()))))), 90,
                1e-1);
    EXPECT_NEAR(glm::dot(camera.forward(), glm::normalize(centre - camera.position())), 1, 1e-4);
    EXPECT_NEAR(distance(camera.position(), centre), distance(start, centre), 1e-3);
    // At a higher frame rate it circles faster: the turn is per frame.
    const float yaw = yawOf(camera);
    // Ten frames at 240 a second last only 1/24 second, yet must still turn the camera 10 degrees.
    // Adding 360 before fmod handles a yaw that wraps: from 355 to 5 gives -350, then 10.
    h->frames(10, 1.0f / 240.0f);
    EXPECT_NEAR(std::fmod(yawOf(camera) - yaw + 360.0f, 360.0f), 10, 1e-1);
}

TEST(EventCamera, WithoutStartPointKeepsItsPlaceAndTarget) {
    LevelSceneCopy copy;
    auto h = copy.start(2, {}, {{"openlevel", 2}});
    h->frames(1);
    SceneObject& camera = h->object("/Level02/EventCamera");
    const Vec3 placed = camera.position();
    camera.setActive(true);
    h->frames(1);
    auto& ec = *camera.getComponent<EventCamera>();
    EXPECT_EQ(ec.Target.get(), &h->object("/Player"));
    // A turn moves the camera along a chord of length 2 * r * sin(angle / 2). The 0.25 degrees is
    // the half angle, so this expects a turn of 0.5 degrees in the one frame, about the point (0,
    // 1, 0).
    EXPECT_NEAR(distance(camera.position(), placed),
                2 * distance(placed, Vec3(0, 1, 0)) * std::sin(glm::radians(0.25f)), 1e-3);
}

TEST(ChangePlayerPosition, PutsThePlayerOnTheMarkerKeepingItsRotation) {
    LevelSceneCopy copy;
    auto h = copy.start(1);
    // Set before the first frame, because the placement has happened by the end of it; a rotation
    // set later could not show that the placement leaves it alone.
    h->object("/Player").setEulerAngles({0, 45, 0});
    h->frames(1);
    const Vec3 p = h->object("/Player").position();
    EXPECT_FLOAT_EQ(p.z, -2);
    EXPECT_NEAR(yawOf(h->object("/Player")), 45, 1e-3);
}

// Entry 1 is present but blank, and indexes 2 and 5 are past the end. Both kinds give an empty
// text or a time of 0, never the stored -1, and log one line for each look-up.
TEST(ObjectiveManager, ReadsEntriesAndLogsMissingOnes) {
    LevelSceneCopy copy;
    copy.objectiveManager(1)["objectives"] = Json::parse(R"([
        {"ObjectiveName": "A", "ObjectiveDescription": "first", "ObjectiveTime": 30},
        {"ObjectiveName": "", "ObjectiveDescription": "", "ObjectiveTime": -1}])");
    auto h = copy.start(1);
    h->frames(1);
    auto& om = h->component<ObjectiveManager>("/Level01/LevelManager");
    const auto& log = h->engine().log().lines();
    // The log is held by reference, so later counts see new lines. The count so far is taken as a
    // base, which keeps lines from the level's start out of the result. The five failing look-ups
    // below are name, description and time of entry 1, name of 2 and time of 5.
    const int before = count(log, "No Objective Found");
    EXPECT_EQ(om.getObjectivesCount(), 2);
    EXPECT_EQ(om.getObjectiveName(0), "A");
    EXPECT_EQ(om.getObjectiveDescription(0), "first");
    EXPECT_FLOAT_EQ(om.getObjectiveTime(0), 30);
    EXPECT_EQ(count(log, "No Objective Found"), before);
    EXPECT_EQ(om.getObjectiveName(1), "");
    EXPECT_EQ(om.getObjectiveDescription(1), "");
    EXPECT_FLOAT_EQ(om.getObjectiveTime(1), 0);
    EXPECT_EQ(om.getObjectiveName(2), "");
    EXPECT_FLOAT_EQ(om.getObjectiveTime(5), 0);
    EXPECT_EQ(count(log, "No Objective Found"), before + 5);
    om.setObjective(1, "B", "second", 12);
    EXPECT_EQ(om.getObjectiveName(1), "B");
    EXPECT_FLOAT_EQ(om.getObjectiveTime(1), 12);
}

// "openlevel" only rises: 3 against a stored 5 changes and logs nothing, while 6 is stored and
// logged. A level may be chosen up to and including that value, so 7 is refused and 6 is accepted.
TEST(LevelProgress, SetLevelAndUpdateLevelKeepTheInvariant) {
    Engine e;
    EXPECT_EQ(levelmanager::GetLevel(e), 0);
    e.store().setInt("openlevel", 5);
    levelmanager::UpdateLevel(e, 3);
    EXPECT_EQ(e.store().getInt("openlevel"), 5);
    EXPECT_TRUE(e.log().lines().empty());
    levelmanager::UpdateLevel(e, 6);
    EXPECT_EQ(e.store().getInt("openlevel"), 6);
    EXPECT_EQ(e.log().lines(), std::vector<std::string>{"6"});

    levelmanager::setLevel(e, 7); // above "openlevel": nothing at all
    EXPECT_FALSE(e.store().hasKey("key"));
    EXPECT_FALSE(e.scenes().hasPendingLoad());
    levelmanager::setLevel(e, 6);
    EXPECT_EQ(levelmanager::GetLevel(e), 6);
    EXPECT_TRUE(e.scenes().hasPendingLoad());
    EXPECT_EQ(e.log().lines().size(), 1u);
}

TEST(LevelProgress, SetLevelLoadsTheLoadingScreen) {
    SceneHarness h(shippedScenes());
    h.engine().store().setInt("openlevel", 1);
    h.load("Menu");
    levelmanager::setLevel(h.engine(), 1);
    // setLevel only leaves a load pending; the scene changes when a frame runs.
    h.frames(1);
    EXPECT_EQ(h.engine().scenes().activeScene(), "Loading");
}

// Key 0 opens no level, and 99 is held to the last one, Level12, so neither root checked here is
// active. With UseMyKey the component's own key replaces the stored one, even when it is 0, and no
// level name is logged.
TEST(lvl, ActivatesTheRootOfTheChosenLevelOnly) {
    const struct {
        int key;
        bool useMyKey;
        int myKey;
        bool level1, level2;
        const char* logged;
    } cases[] = {{1, false, 0, true, false, "Level01"}, {2, false, 0, false, true, "Level02"},
                 {0, false, 0, false, false, nullptr},  {99, false, 0, false, false, "Level12"},
                 {1, true, 2, false, true, nullptr},    {2, true, 0, false, false, nullptr}};
    for (const auto& c : cases) {
        LevelSceneCopy copy;
        // The settings must change before start(), which writes the files and loads the scene from
        // them. A fresh copy for each case keeps one row's override out of the next.
        auto& chooser = copy.component("main_scene.json", "Levels", "lvl");
        chooser["UseMyKey"] = c.useMyKey;
        chooser["key"] = c.myKey;
        auto h = copy.start(c.key);
        h->frames(1);
        EXPECT_EQ(h->object("/Level01").activeSelf(), c.level1) << c.key << " " << c.useMyKey;
        EXPECT_EQ(h->object("/Level02").activeSelf(), c.level2) << c.key << " " << c.useMyKey;
        const auto& log = h->engine().log().lines();
        const bool anyLevelName = std::any_of(
            log.begin(), log.end(), [](const std::string& line) { return line.rfind("Level", 0) == 0; });
        if (c.logged) {
            EXPECT_EQ(count(log, c.logged), 1) << c.key;
        } else {
            EXPECT_FALSE(anyLevelName) << c.key << " " << c.useMyKey;
        }
    }
}

} // namespace
} // namespace paddock::test
