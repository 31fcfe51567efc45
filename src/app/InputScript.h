// Input scripts: one action a line at a time stamp (seconds of unscaled run time, or fN for frame N).
// An action applies at the start of the first frame whose time is its time or later, before that
// frame's physics steps. A malformed line, or an action that names no such object, stops the run.
// `click /Path` reaches the button it names, as a test's hand does; `tap X Y` is a press at a point of
// a 1280x720 screen, reaching what the window's hit test finds there (nothing beneath a popup).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace paddock {

class Engine;

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputAction {
    enum class Kind {
        Click,
        KeyDown,
        KeyUp,
        Key,
        Axis,
        PointerDown,
        PointerUp,
        Move,
        Turn,
        Call,
        Tap,
        Focus
    } kind;
    int line = 0;
    std::optional<double> seconds;     // either a time ...
    std::optional<std::int64_t> frame; // ... or a frame number
    std::string path;                  // object path, key or axis name
    std::string type, operation, arg;  // call
    bool hasArg = false;
    bool focused = true; // focus: gained (true) or lost
    bool applied = false;
    float values[3] = {0, 0, 0}; // move, turn: x y z; axis: the value; tap: x y in screen pixels
};

// The screen a tap's point is on: a landscape window's, y down from the top-left corner.
inline constexpr float kTapScreenWidth = 1280, kTapScreenHeight = 720;

class InputScript {
public:
    // Throws InputScriptError "FILE:LINE: what is wrong".
    static InputScript parse(const std::string& text, const std::string& fileName);
    static InputScript load(const std::filesystem::path& file);

    // Applies the actions due at the start of frame `frame` (unscaled time `time`), in line order.
    void applyDue(Engine& engine, std::int64_t frame, double time);
    bool finished() const { return next_ >= actions_.size() && releaseNextFrame_.empty(); }
    const std::vector<InputAction>& actions() const { return actions_; }

private:
    void apply(Engine& engine, const InputAction& action);
    [[noreturn]] void fail(const InputAction& action, const std::string& what) const;

    std::string fileName_;
    std::vector<InputAction> actions_;
    std::size_t next_ = 0;
    std::vector<std::string> releaseNextFrame_;
};

} // namespace paddock
