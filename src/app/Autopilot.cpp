// Button-pressing autopilot.
#include "app/Autopilot.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace paddock {

void Autopilot::beforeFrame(Engine& engine, std::int64_t frame) {
    if (frame == 0 || frame % kFramesBetweenPresses != 0) return;
    Button* best = nullptr;
    int fewest = 0;
    engine.world().forEachObject([&](SceneObject& o) {
        Button* b = o.getComponent<Button>();
        if (!b || !b->canBePressed() || (b->onClick.empty() && b->listenerCount() == 0)) return;
        const int count = presses_[o.path()];
        if (!best || count < fewest) {
            best = b;
            fewest = count;
        }
    });
    if (!best) return;
    ++presses_[best->object().path()];
    engine.log().line("autopilot: click " + best->object().path());
    best->click();
}

} // namespace paddock
