// One entry of a SetActive checkpoint's list: a scene object and the activation state to give it.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

struct SetActiveObjects {
    static constexpr const char* className = "SetActiveObjects";
    static void describe(ClassBuilder<SetActiveObjects>& c) {
        c.field("gameObject", &SetActiveObjects::gameObject, "the object to switch");
        c.field("state", &SetActiveObjects::state, "true activates it, false deactivates it");
    }

    Ref<SceneObject> gameObject;
    bool state = false;
};

} // namespace paddock
