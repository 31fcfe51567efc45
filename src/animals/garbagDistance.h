// A dust spot in the house: within 2 units of the father's model the cleaning animation runs and the
// dust shows; within 0.2 the spot is cleaned: the animation flag and the dust go off, the bedroom door's
// `dustCount` drops by one and the spot switches itself off, so it counts once.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class AnimationController;

class garbagDistance : public Behaviour {
public:
    static constexpr const char* className = "garbagDistance";
    static void describe(ClassBuilder<garbagDistance>& c);
    // The scene objects found at start by these names.
    static constexpr const char* kFatherModel = "FatherModel";
    static constexpr const char* kCharacter = "ThirdPersonCharacter";
    static constexpr float kNear = 2.0f;
    static constexpr float kOnSpot = 0.2f;

    Ref<SceneObject> player;             // runtime: the father's model
    Ref<AnimationController> playerAnim; // runtime: the third-person character's controller
    Ref<SceneObject> dust;               // the dust effect shown while cleaning

    void start() override;
    void update() override;
};

} // namespace paddock
