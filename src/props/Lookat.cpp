// Removing the object after its time.
#include "props/Lookat.h"

#include "platform/scene/World.h"

namespace paddock {

// Schedules the object's removal at start through an operation called by name, so the string given
// to invoke must match the one registered here.
void Lookat::describe(ClassBuilder<Lookat>& c) {
    c.field("head", &Lookat::head, "not read");
    c.field("destroytime", &Lookat::destroytime, "seconds from start to removal");
    c.op("dest", &Lookat::dest, "remove the object");
}

void Lookat::start() {
    invoke("dest", static_cast<float>(destroytime));
}

void Lookat::dest() {
    world().remove(object());
}

} // namespace paddock
