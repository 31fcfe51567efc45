// Turning a UI rectangle in frame time.
#include "props/revolveingg.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace paddock {

// Looks up the object's own rectangle once in start() and turns it in update() in proportion to
// frame time.
void revolveingg::describe(ClassBuilder<revolveingg>& c) {
    c.runtime("rectComponent", &revolveingg::rectComponent, "the object's own UI rectangle");
    c.field("rotateSpeed", &revolveingg::rotateSpeed, "degrees a second");
    c.field("spinSpeed", &revolveingg::spinSpeed, "not read");
}

void revolveingg::start() {
    rectComponent = object().getComponent<RectTransform>();
}

void revolveingg::update() {
    // At the default speed a 0.02 s frame turns it 200 * 0.02 = 4 degrees.
    if (rectComponent) rectComponent->rotate(rotateSpeed * engine().time().deltaTime());
}

} // namespace paddock
