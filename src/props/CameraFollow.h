// A top-down follow camera: every physics step it closes a tenth of the gap to a point over the target,
// keeping its own height and rotation.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class CameraFollow : public Behaviour {
public:
    static constexpr const char* className = "CameraFollow";
    static void describe(ClassBuilder<CameraFollow>& c);

    static constexpr float kShare = 0.1f; // of the gap closed each physics step

    Ref<SceneObject> target; // what the camera follows
    float ZOffset = 0;       // added to the target's z

    void fixedUpdate() override;
};

} // namespace paddock
