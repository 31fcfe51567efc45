// The cat of the chores level: it stands on a spot until the player reaches it, then the player swings
// ("handSword") and the cat runs to a new random spot of the play area. It jumps and turns to face a
// player who comes near. After five catches it walks off to its rest spot and the level is won, once.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class AnimationController;

class cat_teasing : public Behaviour {
public:
    static constexpr const char* className = "cat_teasing";
    static void describe(ClassBuilder<cat_teasing>& c);
    static constexpr int kCatches = 5;
    static constexpr float kCatchDistance = 1.0f;
    static constexpr float kAlertDistance = 2.0f;
    static constexpr float kRunSpeed = 2.0f;   // units per second
    static constexpr float kRestSpeed = 4.0f;  // units per second
    static constexpr float kAlertTurn = 10.0f; // radians per second
    static constexpr float kRunTurn = 15.0f;   // radians per second
    static inline const Vec3 kRestSpot{198, 0, -3};

    int count = 0;                       // runtime: catches still needed
    Ref<AnimationController> anim;       // runtime: the cat's own controller
    Vec3 newPos{0.0f};                   // runtime: the spot the cat runs to
    Ref<SceneObject> eventCam;           // switched on when the cat is done
    Ref<SceneObject> playerPos;          // the player character
    Ref<AnimationController> playerAnim; // the player character's controller

    void start() override;
    void update() override;

private:
    void turnTowards(const Vec3& target, float maxRadians);
    bool successReported_ = false;
};

} // namespace paddock
