// Facing the camera.
#include "props/LookAtCamera.h"

#include "platform/components/Camera.h"
#include "platform/components/MainCamera.h"
#include "platform/scene/World.h"

namespace paddock {

// Turns the object towards a camera, either once from start() or on each update, as
// lookOnlyOnAwake selects. LookCam is also registered as an operation, so it can be called by
// name.
void LookAtCamera::describe(ClassBuilder<LookAtCamera>& c) {
    c.field("lookAtCamera", &LookAtCamera::lookAtCamera, "the camera faced; the main camera when empty");
    c.field("lookOnlyOnAwake", &LookAtCamera::lookOnlyOnAwake, "turn once at start, not every frame");
    c.op("LookCam", &LookAtCamera::LookCam, "turn to look at the camera");
}

void LookAtCamera::start() {
    // Must come before LookCam, which does nothing while the reference is empty.
    if (!lookAtCamera) lookAtCamera = mainCamera(world());
    if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::update() {
    if (!lookOnlyOnAwake) LookCam();
}

void LookAtCamera::LookCam() {
    if (lookAtCamera) object().lookAt(lookAtCamera->object().position());
}

} // namespace paddock
