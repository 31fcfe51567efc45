// Circling the player's horse at the end of a level.
#include "level/EventCamera.h"

#include "level/Names.h"
#include "platform/Engine.h"

namespace paddock {

// Start places the camera once and picks what it looks at, then update orbits that target every
// frame. No angle or radius is stored: the camera's own position carries the orbit from frame to
// frame.
void EventCamera::describe(ClassBuilder<EventCamera>& c) {
    c.field("StartPoint", &EventCamera::StartPoint, "where the camera starts; the target is then the horse");
    c.field("Target", &EventCamera::Target, "what the camera circles and looks at");
    c.field("Offset", &EventCamera::Offset, "added to the target's position");
    c.field("RotateSpeed", &EventCamera::RotateSpeed, "degrees turned per frame at time scale 1");
}

void EventCamera::start() {
    // Without a StartPoint the camera stays where it is and keeps the Target it was given.
    if (!StartPoint) return;
    if (SceneObject* horse = world().findWithTag(tags::Animal)) Target = horse;
    object().setPosition(StartPoint->position());
    object().setRotation(StartPoint->rotation());
}

void EventCamera::update() {
    if (!Target) return;
    const Vec3 centre = Target->position() + Offset;
    // With RotateSpeed 0.5, a time scale of 1 turns 0.5 degrees a frame and a scale of 0 holds the
    // camera still.
    object().rotateAround(centre, kUp, RotateSpeed * engine().time().timeScale());
    object().lookAt(centre);
}

} // namespace paddock
