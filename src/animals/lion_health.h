// A predator's health: every entry of a volume tagged "attacktrigger" takes 50, and at 0 or below, in
// the frame it is seen, the predator is replaced by a copy of the "res_prefab" template at a random
// respawn point (facing as an independently drawn one faces), leaves a dead body and enables the box
// collider on cube_on. It dies once: its object goes at the end of that frame.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class lion_health : public Behaviour {
public:
    static constexpr const char* className = "lion_health";
    static void describe(ClassBuilder<lion_health>& c);
    static constexpr int kHit = 50;

    int health = 100;
    ::paddock::Prefab Deathbody;                    // the dead body's template
    Ref<SceneObject> cube_on;                       // its box collider is enabled on death
    std::vector<Ref<SceneObject>> Respawn_location; // where the replacement may appear
    Ref<SceneObject> Prefab;                        // runtime: the active object tagged "res_prefab"

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    void die();
};

} // namespace paddock
