// The garage door: opens while the player is in the volume in front of it, on foot when the level says
// the player is on foot, in the vehicle when the level says the player rides; closes when that player leaves.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class AnimationController;
class LevelManager;

class GarageDoorController : public Behaviour {
public:
    static constexpr const char* className = "GarageDoorController";
    static void describe(ClassBuilder<GarageDoorController>& c);

    Ref<SceneObject> GarageDoor;   // the door; its object carries the door's animation controller
    Ref<AnimationController> anim; // runtime: the door's controller
    Ref<LevelManager> LM;          // runtime: the level runner, for the player's state

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void findLevelManager();
    bool matches(const Collider& other);
};

} // namespace paddock
