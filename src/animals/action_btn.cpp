// Offering the drink and eat buttons.
#include "animals/action_btn.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {
namespace {

// An unset button is skipped, so an object may be wired with just one of the two.
void show(const Ref<SceneObject>& button, bool on) {
    if (button) button->setActive(on);
}

} // namespace

void action_btn::describe(ClassBuilder<action_btn>& c) {
    c.field("water_btn", &action_btn::water_btn, "the drink button, shown while in a water volume");
    c.field("eat_btn", &action_btn::eat_btn, "the eat button, shown while in a meat volume");
}

// Runs again for each overlapping volume on each physics step, so the order in which volumes were
// entered does not matter.
void action_btn::onTriggerStay(Collider& other) {
    if (other.object().compareTag(tags::water))
        show(water_btn, true);
    else if (other.object().compareTag(tags::meat))
        show(eat_btn, true);
}

// Leaving one of two overlapping water volumes hides the drink button only until the next stay
// call from the other one shows it again.
void action_btn::onTriggerExit(Collider& other) {
    if (other.object().compareTag(tags::water))
        show(water_btn, false);
    else if (other.object().compareTag(tags::meat))
        show(eat_btn, false);
}

} // namespace paddock
