// Base of everything attached to a scene object: platform components (colliders, widgets, animation
// controllers) and game behaviours. A component knows its object and its class description.
#pragma once

#include "platform/core/Slots.h"

#include <nlohmann/json.hpp>

namespace paddock {

class SceneObject;
class World;
struct ClassInfo;

class Component : public Tracked {
public:
    static constexpr const char* className = "Component";

    SceneObject& object() const { return *object_; }
    World& world() const;
    const ClassInfo& classInfo() const { return *info_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // Runtime state beyond the declared fields, for the state dump.
    virtual void dumpState(nlohmann::ordered_json& out) const { (void)out; }

protected:
    // Called when enabled() or the object's active-in-hierarchy state may have changed.
    virtual void refreshLiveState() {}
    // Called once the component is attached, before any hook.
    virtual void attached() {}
    // Called just before the component is destroyed while the scene still stands (its object is removed).
    virtual void detaching() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool enabled_ = true;
};

} // namespace paddock
