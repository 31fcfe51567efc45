// A follower (a foal, or the horse's mate): placed switched off, it is switched on when the player's horse
// touches it. From then on it faces the horse and walks straight at it, and within `MinDist` it waits,
// shown as its standing model in its own pose.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class AnimationController;

class follow_script : public Behaviour {
public:
    static constexpr const char* className = "follow_script";
    static void describe(ClassBuilder<follow_script>& c);

    std::vector<Ref<SceneObject>> Players; // the level's horses, in the order of GameManager's list
    Ref<SceneObject> Player;               // runtime: the horse followed
    Ref<SceneObject> Mesh;                 // the walking model, a child of the follower
    Ref<SceneObject> duplicate;            // the standing model shown while it waits
    float MoveSpeed = 1.5f;                // units per second
    int MinDist = 0;                       // waiting distance
    Ref<AnimationController> anim;         // runtime: the follower's own controller

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
