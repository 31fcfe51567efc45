// Showing the arrow hint only while it helps.
#include "level/ArrowHint.h"

#include "level/CheckpointToFollow.h"
#include "platform/components/RenderShape.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LevelHold.h"
#include "platform/ui/Text.h"

namespace paddock {
namespace {

// Searches depth first and stops at the first enabled shape, so one enabled part is enough for the
// whole object. Active flags are not read here; wanted() checks them for the root.
bool drawn(const SceneObject& o) {
    for (const RenderShape* part : o.getComponents<RenderShape>())
        if (part->enabled()) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (drawn(*o.child(i))) return true;
    return false;
}

// An object without a canvas is judged by its active state alone.
bool shown(const SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    const Canvas* canvas = o.getComponent<Canvas>();
    return !canvas || canvas->enabled();
}

} // namespace

void ArrowHint::describe(ClassBuilder<ArrowHint>& c) {
    c.field("coveredBy", &ArrowHint::coveredBy,
            "the mini-games and popup canvas over the level: while one is shown the hint is hidden");
    c.field("arrow", &ArrowHint::arrow, "the guiding arrow: the hint shows only while it is drawn");
}

bool ArrowHint::wanted() const {
    if (!checkpointToFollow(world())) return false;
    // An unset arrow skips this test and leaves the decision to the checkpoint, the covers and the
    // popup.
    if (arrow && !(arrow->activeInHierarchy() && drawn(*arrow))) return false;
    for (const Ref<SceneObject>& cover : coveredBy)
        if (cover && shown(*cover)) return false;
    return !popupShown(world());
}

void ArrowHint::update() {
    const bool show = wanted();
    // setEnabled runs only when a text's state differs, so a steady hint costs no calls.
    for (Text* text : object().getComponents<Text>())
        if (text->enabled() != show) text->setEnabled(show);
}

} // namespace paddock
