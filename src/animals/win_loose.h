// The finish line: the first arrival decides the race. The player's horse reports `Obj_name`; a rival
// fails the level and takes the controls away. Either way the line's effect goes, its own box collider is
// disabled so that no later arrival counts, and the screen fades in and out.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class win_loose : public Behaviour {
public:
    static constexpr const char* className = "win_loose";
    static void describe(ClassBuilder<win_loose>& c);

    std::string Obj_name;        // the objective reported when the player wins
    Ref<SceneObject> particles;  // the finish-line effect
    Ref<SceneObject> failed_pop; // not read
    Ref<SceneObject> controls;   // the on-screen controls, switched off when a rival wins

    void onTriggerEnter(Collider& other) override;
    Sequence fade();
};

} // namespace paddock
