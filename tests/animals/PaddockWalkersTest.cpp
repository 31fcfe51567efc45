// The runaway level's walkers on the shipped scene, physics step by physics step: every agent stays on
// the navigation mesh and outside every obstacle, and the dog reaches its kennel behind the wall by
// walking round it.
#include "level/LevelSceneCopy.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavVolumes.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock::test {
namespace {

constexpr int kRunawayLevel = 12; // its place in lvl.lvls
constexpr float kStep = 0.02f;    // one physics step a frame
constexpr float kPaddockX = -110; // the far paddock's offset along x on the farm

bool inside(const NavBox& b, const Vec3& p) {
    const Vec3 d = glm::inverse(b.rotation) * (p - b.center);
    return std::fabs(d.x) < b.halfExtents.x && std::fabs(d.z) < b.halfExtents.z;
}

TEST(PaddockWalkers, EveryAgentStaysOnTheMeshAndOutOfEveryObstacleAtEveryStep) {
    LevelSceneCopy copy;
    auto h = copy.start(kRunawayLevel);
    h->frames(1, kStep);
    std::vector<NavAgent*> agents;
    std::vector<NavBox> obstacles;
    h->engine().world().forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* a = o.getComponent<NavAgent>()) agents.push_back(a);
        if (auto* w = o.getComponent<Obstacle>()) obstacles.push_back(w->box());
    });
    ASSERT_GE(agents.size(), 6u);
    ASSERT_GE(obstacles.size(), 3u);
    const NavigationWorld& nav = h->engine().navigation();
    SceneObject& dog = h->object("/Level12/Dog");
    SceneObject& startOK = h->object("/PopCanvas/StartOK");
    float dogWalked = 0;
    Vec3 dogWas = dog.position();
    // The one-shot walkers go at once; the patrols from the start click on, for 15 seconds.
    for (int step = 0, started = -1; started < 0 || step < started + 750; ++step) {
        if (started < 0 && startOK.activeInHierarchy()) {
            ASSERT_TRUE(startOK.getComponent<Button>()->click());
            started = step;
        }
        ASSERT_LT(step, 2000) << "the start button never showed";
        h->frames(1, kStep);
        for (NavAgent* a : agents) {
            if (!a->object().activeInHierarchy()) continue; // the children go in at the door
            const Vec3 p = a->object().position();
            ASSERT_TRUE(nav.onMesh(p)) << a->object().path() << " step " << step << " " << toLogText(p);
            for (const NavBox& b : obstacles)
                ASSERT_FALSE(inside(b, p)) << a->object().path() << " step " << step << " " << toLogText(p);
        }
        dogWalked += distance(dog.position(), dogWas);
        dogWas = dog.position();
    }
    EXPECT_LT(distance(dog.position(), {kPaddockX + 12, 0, -7}), 0.05f);
    EXPECT_GT(dogWalked, 8.0f) << "round the kennel wall, not the straight 6 through it";
}

} // namespace
} // namespace paddock::test
