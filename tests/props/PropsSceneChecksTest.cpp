// The props' scene checks: each broken contract gives one line naming the object's path and what is
// wrong; a scene that keeps every contract gives none; the arrow's level must hold one chain.
#include "props/PropsSceneChecks.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace paddock::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the objects out as a scene file and loads it through the harness, so the checks see a
// world built by the ordinary loading path. The file name, the `scene` value and the name passed
// to `load` must agree. `dir` is declared before `h`, so it outlives the harness that reads from
// it.
std::vector<std::string> problemsOf(const Json& objects) {
    TempDir dir;
    dir.write("Props.json", Json({{"scene", "Props"}, {"objects", objects}}).dump());
    SceneHarness h(dir.path());
    h.load("Props");
    std::vector<std::string> problems;
    checkPropsScene(h.engine().world(), problems);
    return problems;
}

// An object built here and placed at the root has the path `/` plus its name, which is how the
// expected messages refer to it. It sets no tag, so tagged objects are written out in full.
Json one(const std::string& name, Json components, Json children = Json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

Json trigger() {
    return {{"type", "BoxCollider"}, {"isTrigger", true}};
}

// The JSON type of `value` matters: 0 makes an int parameter and `false` does not. One case below
// relies on this to give a door the right parameter name with the wrong type.
Json animator(const std::string& parameter, const Json& value) {
    return {{"type", "AnimationController"}, {"parameters", {{parameter, value}}}};
}

Json ref(const std::string& path) {
    return {{"ref", path}};
}

// A bare level runner on its tagged object: enough for the props' checks.
Json runner() {
    return {{"name", "Runner"},
            {"tag", "LevelManager"},
            {"components", Json::array({{{"type", "LevelManager"}}})}};
}

TEST(PropsSceneChecksTest, EachBrokenContractNamesTheObjectAndTheFault) {
    // `objects` is the scene's whole root list and `problem` the single line it must produce.
    struct Case {
        Json objects;
        std::string problem;
    };
    // Each scene breaks one contract and keeps the others its components have, because a second
    // fault would add a second line. This is why the garage cases about the door or the collider
    // still include a runner. Where a reference only has to be set, an object may point at itself,
    // as `/Swap` does. The house case has a controller on the ancestor but with the parameter
    // `Main`, showing that a controller without `MainDoor` is not enough.
    const Case cases[] = {
        {Json::array({runner(), one("Garage", Json::array({trigger(), {{"type", "GarageDoorController"}}}))}),
         "/Garage: GarageDoorController.GarageDoor is not set"},
        {Json::array({one("Door", Json::array({animator("door", 0)})),
                      one("Garage",
                          Json::array({trigger(),
                                       {{"type", "GarageDoorController"}, {"GarageDoor", ref("/Door")}}}))}),
         "/Garage: GarageDoorController needs a LevelManager on an object tagged \"LevelManager\""},
        {Json::array({runner(), one("Door", Json::array({animator("door", false)})),
                      one("Garage",
                          Json::array({trigger(),
                                       {{"type", "GarageDoorController"}, {"GarageDoor", ref("/Door")}}}))}),
         "/Garage: GarageDoorController.GarageDoor /Door has no animation controller with the int parameter "
         "\"door\""},
        {Json::array({runner(), one("Door", Json::array({animator("door", 0)})),
                      one("Garage",
                          Json::array({{{"type", "GarageDoorController"}, {"GarageDoor", ref("/Door")}}}))}),
         "/Garage: GarageDoorController needs a trigger collider"},
        {Json::array({one("House", Json::array({animator("Main", 0)}),
                          Json::array({one("Doorway", Json::array({trigger(), {{"type", "MainDoor"}}}))}))}),
         "/House/Doorway: MainDoor needs an animation controller with the int parameter \"MainDoor\" on its "
         "object "
         "or an ancestor"},
        {Json::array({one("Rig", Json::array({{{"type", "CameraFollow"}}}))}),
         "/Rig: CameraFollow.target is not set"},
        {Json::array({one("Sign", Json::array({{{"type", "LookAtCamera"}}}))}),
         "/Sign: LookAtCamera.lookAtCamera is empty and no camera is tagged \"MainCamera\""},
        {Json::array({one("Dream", Json::array({{{"type", "cutSceneHazelens"}}}))}),
         "/Dream: cutSceneHazelens.mainCam is not set"},
        {Json::array({one(
             "Houses", Json::array({{{"type", "changehouse"}, {"houses", Json::array({ref("/Houses")})}}}))}),
         "/Houses: changehouse.houses must list 3 house models, found 1"},
        {Json::array(
             {one("Swap", Json::array({trigger(), {{"type", "changeenv"}, {"env2", ref("/Swap")}}}))}),
         "/Swap: changeenv.env1 is not set"},
        {Json::array(
             {one("Swap",
                  Json::array({{{"type", "changeenv"}, {"env1", ref("/Swap")}, {"env2", ref("/Swap")}}}))}),
         "/Swap: changeenv needs a trigger collider"},
        {Json::array({one("Hint", Json::array({{{"type", "Lookat"}, {"destroytime", -1}}}))}),
         "/Hint: Lookat.destroytime must not be negative"},
        {Json::array({one("Head", Json::array({{{"type", "rotateTowards"}}}))}),
         "/Head: rotateTowards.targetPos is not set"},
        {Json::array({one("Vane", Json::array({{{"type", "changeRotationOnce"}, {"myObj", ref("/Vane")}}}))}),
         "/Vane: changeRotationOnce.myTarget is not set"},
        {Json::array({one("Badge", Json::array({{{"type", "revolveingg"}}}))}),
         "/Badge: revolveingg needs a RectTransform on its object"},
        {Json::array({one("Apple", Json::array({trigger(), {{"type", "Bullet"}}}))}),
         "/Apple: Bullet needs a collider that is not a trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // `ElementsAre` wants exactly this one line, word for word, so an extra problem fails the
        // case as surely as a missing one.
        EXPECT_THAT(problemsOf(c.objects), ElementsAre(c.problem));
    }
}

// The trigger collider comes along so that the scenes below differ only in where their checkpoints
// sit.
Json checkpointIn(const std::string& name) {
    return one(name, Json::array({trigger(), {{"type", "CheckPointSystem"}}}));
}

TEST(PropsSceneChecksTest, TheArrowsLevelMustHoldOneChain) {
    // Both scenes use this same arrow directly under `Level`, with the checkpoints one step
    // further down, inside a group.
    const Json arrow = one("Arrow", Json::array({{{"type", "ArrowPointer"}}}));
    const Json oneChain =
        Json::array({one("Level", Json::array(),
                         Json::array({arrow, one("Route", Json::array(),
                                                 Json::array({checkpointIn("A"), checkpointIn("B")}))}))});
    // A and B share the parent `Route` and count as one chain, so nothing is reported.
    EXPECT_THAT(problemsOf(oneChain), IsEmpty());
    // `Level` now has checkpoints under two parents, `Route` and `Side`. The expected line names
    // only `/Level/Side/Zone`: A belongs to the accepted chain, and C sits under the separate root
    // `Other`, outside the arrow's level.
    const Json twoChains =
        Json::array({one("Level", Json::array(),
                         Json::array({arrow, one("Route", Json::array(), Json::array({checkpointIn("A")})),
                                      one("Side", Json::array(), Json::array({checkpointIn("Zone")}))})),
                     one("Other", Json::array(),
                         Json::array({one("Far", Json::array(), Json::array({checkpointIn("C")}))}))});
    EXPECT_THAT(
        problemsOf(twoChains),
        ElementsAre(
            "/Level/Arrow: ArrowPointer's level has checkpoints outside its one chain, at /Level/Side/Zone"))
        << "another level's chains do not count";
}

TEST(PropsSceneChecksTest, AKeptContractGivesNoLine) {
    // Many kinds of prop share one scene here, so this also shows that they do not trip each
    // other's checks. `Sign` leaves its camera empty and passes because `Cam` carries the
    // `MainCamera` tag. `Doorway` has no controller of its own and relies on the one on `House`.
    // `Houses` lists exactly three objects, which need not be special house models, and `Rig` may
    // follow the door. `Apple` has a plain sphere collider where the failing case had only a
    // trigger.
    const Json objects = Json::array(
        {runner(),
         one("Door", Json::array({animator("door", 0)})),
         one("Garage",
             Json::array({trigger(), {{"type", "GarageDoorController"}, {"GarageDoor", ref("/Door")}}})),
         one("House", Json::array({animator("MainDoor", 0)}),
             Json::array({one("Doorway", Json::array({trigger(), {{"type", "MainDoor"}, {"value", 1}}}))})),
         {{"name", "Cam"}, {"tag", "MainCamera"}, {"components", Json::array({{{"type", "Camera"}}})}},
         one("Sign", Json::array({{{"type", "LookAtCamera"}}})),
         one("Rig", Json::array({{{"type", "CameraFollow"}, {"target", ref("/Door")}}})),
         one("Houses",
             Json::array({{{"type", "changehouse"},
                           {"houses", Json::array({ref("/Door"), ref("/Garage"), ref("/House")})}}})),
         one("Badge", Json::array({{{"type", "RectTransform"}}, {{"type", "revolveingg"}}})),
         one("Apple", Json::array({{{"type", "SphereCollider"}}, {{"type", "Bullet"}}}))});
    EXPECT_THAT(problemsOf(objects), IsEmpty());
}

} // namespace
} // namespace paddock::test
