// One press of the chore button. The progress is single precision on purpose: from 0, twenty steps of
// 0.05 come to 1.0000001, and nineteen stay below 1.
#include "mission/levelthingsworking.h"

#include "level/HUD_PopupManager.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <charconv>

namespace paddock {
namespace {
// The shortest text that reads back as the same float ("0.05", "1.0000001", "1").
std::string floatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

void levelthingsworking::describe(ClassBuilder<levelthingsworking>& c) {
    c.field("workinganim", &levelthingsworking::workinganim, "the working animation shown during the chore");
    c.field("playtask", &levelthingsworking::playtask, "the button the player presses");
    c.field("slide", &levelthingsworking::slide, "shows the progress from 0 to 1");
    c.field("currentValue", &levelthingsworking::currentValue, "the progress");
    c.field("a", &levelthingsworking::a, "presses add progress only while this is set");
    c.op("starttask", &levelthingsworking::starttask, "one press of the chore button");
}

void levelthingsworking::starttask() {
    HUD_PopupManager* h = HUD_PopupManager::Instance.get();
    if (a && currentValue != 1.0f) {
        currentValue += kStep;
        if (h) h->onhideControl();
        if (slide) slide->setValue(currentValue);
    }
    if (currentValue >= 1.0f) {
        if (h) h->onshowcontrol();
        if (playtask) playtask->object().setActive(false);
        if (slide) slide->object().setActive(false);
        if (workinganim) workinganim->setActive(false);
    }
    engine().log().line(floatText(currentValue));
    if (slide) engine().log().line(floatText(slide->value()));
}

} // namespace paddock
