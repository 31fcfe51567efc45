// A top-down follow camera: every physics step it closes a tenth of the gap to a point over the target,
// keeping its own height and rotation.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class CameraFollow : public Behaviour {
public:
    static constexpr const char* className = "CameraFollow";
    static void describe(ClassBuilder<CameraFollow>& c);

    static constexpr float kShare = 0.1f; // of the gap closed each physics step

    Ref<SceneObject> target;
    float ZOffset = 0;
    // Followed in place of an inactive target, the first active one: the horse the player chose when the
    // level holds one per stable horse and only the chosen one is active.
    std::vector<Ref<SceneObject>> otherTargets;

    void fixedUpdate() override;

private:
    const SceneObject* followed() const;
};

} // namespace paddock
