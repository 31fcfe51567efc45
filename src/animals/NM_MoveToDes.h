// The chaser: once switched on it faces the chosen horse every frame and runs straight at it, with no
// path finding and any height difference included, until it is within MinDist, where it plays its claw
// attack and stands. Placed switched off; the starter on its object switches it on.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>
#include <vector>

namespace paddock {

class AnimationController;

class NM_MoveToDes : public Behaviour {
public:
    static constexpr const char* className = "NM_MoveToDes";
    static void describe(ClassBuilder<NM_MoveToDes>& c);

    std::vector<Ref<SceneObject>> Players; // the level's horses, in the game manager's order
    Ref<SceneObject> Player;               // runtime: the horse chased
    Ref<SceneObject> Mesh;                 // not read
    Ref<SceneObject> duplicate;            // not read
    int MoveSpeed = 1;                     // whole units per second
    int MinDist = 0;                       // attack distance
    Ref<AnimationController> anim;         // runtime: the chaser's own controller

    void start() override;
    void update() override;

private:
    void playState(const char* state);
};

} // namespace paddock
