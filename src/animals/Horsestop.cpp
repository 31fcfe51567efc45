// The start hold.
#include "animals/Horsestop.h"

#include "platform/components/Camera.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/SceneObject.h"

namespace paddock {
namespace {

void setDrag(const Ref<SceneObject>& car, float drag) {
    if (!car) return;
    if (auto* body = car->getComponent<PhysicsBody>()) body->drag = drag;
}

// Switches the object that carries the camera, so everything else on that object goes on and off
// with it.
void showCamera(const Ref<Camera>& cam, bool on) {
    if (cam) cam->object().setActive(on);
}

} // namespace

void Horsestop::describe(ClassBuilder<Horsestop>& c) {
    c.field("car", &Horsestop::car, "the body held at start, normally the player's horse");
    c.field("time", &Horsestop::time, "hold time in whole seconds");
    c.field("cam", &Horsestop::cam, "the intro camera shown during the hold; may be empty");
}

void Horsestop::start() {
    startSequence(stop());
}

// Runs up to the wait, then resumes after `time` seconds. Both references are tested on each use,
// so an empty camera still leaves the drag hold working, and a car lost during the wait is
// skipped.
Sequence Horsestop::stop() {
    setDrag(car, kHoldDrag);
    showCamera(cam, true);
    co_await seconds(static_cast<float>(time));
    showCamera(cam, false);
    setDrag(car, kReleaseDrag);
}

} // namespace paddock
