// The level-start cutscene camera's movement, one rule per kind.
#include "level/LevelStartCutscene.h"

#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"

#include <algorithm>

namespace paddock {

// Shifts the camera a little each frame according to cutSceneType, while start() settles the
// target and wakes the animator for the Animated kind. The lerp and slerp kinds cover a share of
// the remaining distance per frame, so they slow down as they approach.
void LevelStartCutscene::describe(ClassBuilder<LevelStartCutscene>& c) {
    c.field("cutSceneType", &LevelStartCutscene::cutSceneType, "how the camera moves");
    c.field("Target", &LevelStartCutscene::Target, "what the camera moves toward or around");
    c.field("Speed", &LevelStartCutscene::Speed, "movement speed");
    c.field("StopDistance", &LevelStartCutscene::StopDistance, "lerpFwd and slerp stop this close");
    c.field("UsePlayerTarget", &LevelStartCutscene::UsePlayerTarget, "target the object tagged Player");
    c.field("UseLookAt", &LevelStartCutscene::UseLookAt, "unused");
    c.field("IsSkipAble", &LevelStartCutscene::IsSkipAble, "the level runner shows the skip button");
    c.field("offset", &LevelStartCutscene::offset, "unused");
}

void LevelStartCutscene::start() {
    // When no tagged player is found, the Target set in the scene stays in use.
    if (UsePlayerTarget)
        if (SceneObject* player = world().findWithTag(tags::Player)) Target = player;
    if (cutSceneType == CutSceneType::Animated)
        if (auto* animator = object().getComponent<AnimationController>()) animator->setEnabled(true);
}

void LevelStartCutscene::update() {
    const float dt = engine().time().deltaTime();
    SceneObject& camera = object();
    const Vec3 p = camera.position();
    // With Speed 5 and a frame of 0.02 s this is 0.01, one hundredth of the remaining way. The
    // clamp keeps a long frame from overshooting the target.
    const float factor = std::clamp(Speed * 0.1f * dt, 0.0f, 1.0f);
    switch (cutSceneType) {
    case CutSceneType::lerpFwd:
        if (Target && distance(p, Target->position()) > StopDistance)
            camera.setPosition(lerp(p, Target->position(), factor));
        break;
    case CutSceneType::lerpBwd:
        // Has no StopDistance test, unlike the two kinds that approach Target.
        if (SceneObject* child = camera.child(0)) camera.setPosition(lerp(p, child->position(), factor));
        break;
    case CutSceneType::slerp:
        if (Target && distance(p, Target->position()) > StopDistance)
            camera.setPosition(slerpVectors(p, Target->position(), factor));
        break;
    case CutSceneType::rotateAround:
        // Uses its own unclamped step: Speed 3 over 0.02 s gives 0.6.
        if (Target) camera.rotateAround(Target->position(), kUp, Speed * 10.0f * dt);
        break;
    case CutSceneType::none:
    case CutSceneType::Animated:
        break;
    }
}

} // namespace paddock
