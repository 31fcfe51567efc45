// A popup: while its object is active it is modal. The window draws it over everything beneath it, and a
// positional press (mouse, touch, focus, the autopilot) reaches only its own buttons. One that suspends
// the level also holds the level still while it shows: the pause popup and the ad panel do, the
// level-end popups do not, since the level is already decided.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class PopupPanel : public Component {
public:
    static constexpr const char* className = "PopupPanel";
    static void describe(ClassBuilder<PopupPanel>& c) {
        c.field("suspendsLevel", &PopupPanel::suspendsLevel,
                "while shown, the level waits: no clock, bar, beat, walker or sequence moves");
    }

    bool suspendsLevel = false;
};

} // namespace paddock
