// Moves the level-start cutscene camera while its object is active: toward, away along its first child,
// or around a target, or by its own animation. The level runner switches the camera on and off.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

namespace paddock {

PADDOCK_ENUM(CutSceneType, none, lerpFwd, lerpBwd, slerp, rotateAround, Animated)

class LevelStartCutscene : public Behaviour {
public:
    static constexpr const char* className = "LevelStartCutscene";
    static void describe(ClassBuilder<LevelStartCutscene>& c);

    CutSceneType cutSceneType = CutSceneType::none;
    Ref<SceneObject> Target;
    float Speed = 1;
    float StopDistance = 0;
    bool UsePlayerTarget = false;
    bool UseLookAt = false;
    bool IsSkipAble = false;
    Vec3 offset{0.0f};

    void start() override;
    void update() override;
};

} // namespace paddock
