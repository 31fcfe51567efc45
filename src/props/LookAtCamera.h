// A billboard: turns its prop to face a camera (the main camera when none is set), once at start or
// every frame.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Camera;

class LookAtCamera : public Behaviour {
public:
    static constexpr const char* className = "LookAtCamera";
    static void describe(ClassBuilder<LookAtCamera>& c);

    Ref<Camera> lookAtCamera;     // the camera faced; the main camera when left empty
    bool lookOnlyOnAwake = false; // turn once at start instead of every frame

    void start() override;
    void update() override;
    void LookCam();
};

} // namespace paddock
