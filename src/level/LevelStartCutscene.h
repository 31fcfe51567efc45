// Moves the level-start cutscene camera while its object is active: toward, away along its first child,
// or around a target, or by its own animation. The level runner switches the camera on and off.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

namespace paddock {

enum class CutSceneType { none = 0, lerpFwd = 1, lerpBwd = 2, slerp = 3, rotateAround = 4, Animated = 5 };
PADDOCK_ENUM_NAMES(CutSceneType, "none", "lerpFwd", "lerpBwd", "slerp", "rotateAround", "Animated")

class LevelStartCutscene : public Behaviour {
public:
    static constexpr const char* className = "LevelStartCutscene";
    static void describe(ClassBuilder<LevelStartCutscene>& c);

    CutSceneType cutSceneType = CutSceneType::none;
    Ref<SceneObject> Target;      // moved toward or around; the player when UsePlayerTarget
    float Speed = 1;              // movement speed
    float StopDistance = 0;       // lerpFwd and slerp stop this close to the target
    bool UsePlayerTarget = false; // take the object tagged "Player" as the target at start
    bool UseLookAt = false;       // unused
    bool IsSkipAble = false;      // the level runner offers the skip button
    Vec3 offset{0.0f};            // unused

    void start() override;
    void update() override;
};

} // namespace paddock
