// Window events from a file, for tests and demos: at frame N, press or release the mouse at a pixel,
// tap the middle of a shown button by object path (down and up in the same frame), or press and
// release a key by its engine name or as one of the window's sound keys (M, Minus, Equals), or lose and
// regain the window's focus. They enter the window as real SDL events and go the way a player's would.
//     f10 mousedown 640 360
//     f11 mouseup 640 360
//     f30 tap /PopCanvas/StartOK
//     f40 keydown W
//     f90 keyup W
//     f100 focuslost
//     f160 focusgained
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace paddock {

struct WindowEvent {
    enum class Kind { MouseDown, MouseUp, Tap, KeyDown, KeyUp, FocusLost, FocusGained } kind = Kind::Tap;
    std::int64_t frame = 0;
    float x = 0, y = 0;
    std::string name; // a path or a key
};

// The events of a file's text; throws std::runtime_error "FILE:LINE: what is wrong".
std::vector<WindowEvent> parseWindowEvents(const std::string& text, const std::string& fileName);

} // namespace paddock
