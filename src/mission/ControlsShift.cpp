// The sit-in button toggle.
#include "mission/ControlsShift.h"

#include "platform/ui/Button.h"

namespace paddock {

void ControlsShift::describe(ClassBuilder<ControlsShift>& c) {
    c.field("SitIn", &ControlsShift::SitIn, "the sit-in button");
    c.op("ShowButton", &ControlsShift::ShowButton, "show the sit-in button");
    c.op("HideButton", &ControlsShift::HideButton, "hide the sit-in button");
}

void ControlsShift::ShowButton() {
    if (SitIn) SitIn->object().setActive(true);
}

void ControlsShift::HideButton() {
    if (SitIn) SitIn->object().setActive(false);
}

} // namespace paddock
