// A parking spot: when the player's horse arrives, the follower stops following and is replaced by a
// standing copy in the pose it has at that moment, wherever it stands.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class stop_child : public Behaviour {
public:
    static constexpr const char* className = "stop_child";
    static void describe(ClassBuilder<stop_child>& c);

    Ref<SceneObject> Child;     // the follower, with follow_script and a box collider
    Ref<SceneObject> duplicate; // the standing copy that replaces it

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
