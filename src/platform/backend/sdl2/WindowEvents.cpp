// Reading window event files.
#include "platform/backend/sdl2/WindowEvents.h"

#include "platform/backend/sdl2/KeyNames.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace paddock {

// Reads the text line by line into events, each line holding a frame, a kind and that kind's
// arguments. The first malformed line throws with file name and line number, so a caller gets the
// whole list or none of it. Events keep the file's order and are not sorted; the window takes them
// from the front, so a late frame holds back those listed after it.
std::vector<WindowEvent> parseWindowEvents(const std::string& text, const std::string& fileName) {
    std::vector<WindowEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The line is counted before its comment is cut, so blank and comment lines still count in
        // error messages.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string when, kind;
        if (!(words >> when)) continue;
        auto bad = [&](const std::string& what) {
            throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + what);
        };
        WindowEvent e;
        // The tap branch relies on this default and sets only the name.
        e.kind = WindowEvent::Kind::Tap;
        try {
            if (when.size() < 2 || when[0] != 'f') throw std::invalid_argument(when);
            std::size_t used = 0;
            e.frame = std::stoll(when.substr(1), &used);
            // Requires all characters after the f to be digits that were used: "f12" uses 2 of 2,
            // "f12x" only 2 of 3. Numbers too large for stoll land in the same catch.
            if (used != when.size() - 1 || e.frame < 0) throw std::invalid_argument(when);
        } catch (const std::exception&) {
            bad("expected a frame like f12, found \"" + when + "\"");
        }
        if (!(words >> kind)) bad("expected an event after " + when);
        if (kind == "mousedown" || kind == "mouseup") {
            e.kind = kind == "mousedown" ? WindowEvent::Kind::MouseDown : WindowEvent::Kind::MouseUp;
            if (!(words >> e.x >> e.y)) bad("expected \"" + kind + " X Y\" in window pixels");
        } else if (kind == "tap") {
            if (!(words >> e.name) || e.name.empty() || e.name[0] != '/')
                bad("expected \"tap /Path/To/Button\"");
        } else if (kind == "keydown" || kind == "keyup") {
            e.kind = kind == "keydown" ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
            if (!(words >> e.name) || sdlKeyOf(e.name) == 0)
                bad("expected \"" + kind + " KEY\" with a known key (the game's, or M, Minus, Equals)");
        } else if (kind == "focuslost" || kind == "focusgained") {
            e.kind = kind == "focuslost" ? WindowEvent::Kind::FocusLost : WindowEvent::Kind::FocusGained;
        } else {
            bad("unknown event \"" + kind +
                "\" (mousedown, mouseup, tap, keydown, keyup, focuslost, focusgained)");
        }
        std::string extra;
        if (words >> extra) bad("unexpected \"" + extra + "\" at the end of the line");
        events.push_back(std::move(e));
    }
    return events;
}

} // namespace paddock
