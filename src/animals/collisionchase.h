// The fugitive hit counter: every entry of the fugitive tagged "criminal" takes 20 of its 100 points and
// shows them on the slider; the contact that brings them to exactly 0 wins the level. Later contacts go
// below 0 and win nothing more.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Slider;

class collisionchase : public Behaviour {
public:
    static constexpr const char* className = "collisionchase";
    static void describe(ClassBuilder<collisionchase>& c);
    static constexpr int kHit = 20;

    int health = 100;          // the fugitive's remaining points
    Ref<Slider> slid;          // shows health
    Ref<SceneObject> levelupp; // carries the level's game manager

    void start() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
