// Input script parsing and playback.
#include "app/InputScript.h"

#include "platform/Engine.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/core/TimeSlack.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenPress.h"

#include "app/PlainNumber.h"
#include "platform/core/BoundedText.h"
#include "platform/core/ShownText.h"

#include <algorithm>
#include <climits>
#include <map>
#include <sstream>

namespace paddock {
namespace {

// The action words of a script line, matched exactly and with case. A new word also needs a case
// in the switch of parse and in that of apply, and a place in the unknown-action message, which
// lists the words by hand.
const std::map<std::string, InputAction::Kind, std::less<>> kKinds = {
    {"click", InputAction::Kind::Click},
    {"keydown", InputAction::Kind::KeyDown},
    {"keyup", InputAction::Kind::KeyUp},
    {"key", InputAction::Kind::Key},
    {"axis", InputAction::Kind::Axis},
    {"pointerdown", InputAction::Kind::PointerDown},
    {"pointerup", InputAction::Kind::PointerUp},
    {"move", InputAction::Kind::Move},
    {"turn", InputAction::Kind::Turn},
    {"call", InputAction::Kind::Call},
    {"tap", InputAction::Kind::Tap},
    {"focus", InputAction::Kind::Focus}};

// Far past any place or time a level uses, and well inside float range.
constexpr double kMaxMagnitude = 1e9;
// Both time limits are spelled out as digits in parse's two time messages, so they must change
// together.
constexpr double kMaxSeconds = 16'000'000;
constexpr std::int64_t kMaxFrame = 1'000'000'000;

// The range is checked as a double before narrowing, so the cast cannot overflow a float; it only
// rounds. Text that is not plain decimal, or lies beyond 1e9 either way, gives nullopt.
std::optional<float> parseFloat(const std::string& text) {
    auto v = plainDecimal(text, -kMaxMagnitude, kMaxMagnitude);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

// A word of the script as a message shows it: escaped and cut.
std::string shown(const std::string& word) {
    return quotedText(word, 60);
}

} // namespace

InputScript InputScript::load(const std::filesystem::path& file) {
    const std::string name = shownText(file.string(), 200);
    TextFile read = readBoundedFile(file, kMaxInputFileBytes, Pipes::Read);
    if (read.error) throw InputScriptError(name + ": cannot read the input script (" + *read.error + ")");
    // Checked on the whole text before it is split, so the fault is placed by byte offset rather
    // than by line.
    if (auto fault = checkInputText(read.text))
        throw InputScriptError(name + ": " + fault->what + " at byte " + std::to_string(fault->offset) +
                               " (an input script is UTF-8 text)");
    // The raw file name is passed on, since parse makes its own shown form; handing over `name`
    // would convert it twice.
    return parse(read.text, file.string());
}

// Each line loses its comment, is split into words, and is read as a time, an action and that
// action's arguments. The first bad line throws, so a caller gets a whole script or none. Nothing
// here touches the engine's world: whether an object, component or operation exists is settled in
// apply.
InputScript InputScript::parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    script.fileName_ = shownText(fileName, 200);
    const std::string& name = script.fileName_;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A '#' starts a comment even inside a word: "2 click /A#1" is read as "2 click /A". No
        // path or argument can therefore contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Words split at any whitespace and there is no quoting, so a path or call argument cannot
        // hold a space. This also drops the '\r' of a CRLF line.
        for (std::string word; words >> word;)
            w.push_back(word);
        // Blank and comment-only lines are skipped after being counted, which keeps the numbers in
        // messages equal to those in the file.
        if (w.empty()) continue;
        // Always throws. The code after each check relies on that, for example when it
        // dereferences an optional just tested.
        auto bad = [&](const std::string& what) {
            throw InputScriptError(name + ":" + std::to_string(number) + ": " + what);
        };
        InputAction a{};
        a.line = number;
        // "f120" is frame 120. A word starting with "f-" goes to the seconds branch instead, where
        // it is refused with the same message.
        if (w[0].starts_with('f') && !w[0].starts_with("f-")) {
            a.frame = plainInteger(std::string_view(w[0]).substr(1), 0, kMaxFrame);
            if (!a.frame)
                bad("expected a time in seconds or fN (seconds up to 16000000, N up to 1000000000), found " +
                    shown(w[0]));
        } else {
            // Exactly one of frame and seconds is set for each action; applyDue reads seconds
            // whenever frame is empty.
            auto t = plainDecimal(w[0], 0, kMaxSeconds);
            if (!t)
                bad("expected a time in seconds or fN (seconds up to 16000000, N up to 1000000000), found " +
                    shown(w[0]));
            a.seconds = *t;
        }
        if (w.size() < 2) bad("expected an action after the time");
        auto kind = kKinds.find(w[1]);
        if (kind == kKinds.end())
            bad("unknown action " + shown(w[1]) +
                " (click, tap, keydown, keyup, key, axis, pointerdown, pointerup, move, turn, call, focus)");
        a.kind = kind->second;
        // The count includes the time and the action word, so "tap X Y" wants 4.
        auto wantWords = [&](std::size_t n, const char* form) {
            if (w.size() != n) bad(std::string("expected \"TIME ") + form + "\"");
        };
        switch (a.kind) {
        case InputAction::Kind::Click:
        case InputAction::Kind::PointerDown:
        case InputAction::Kind::PointerUp:
            wantWords(3, "click|pointerdown|pointerup /Path/To/Button");
            a.path = w[2];
            if (!a.path.starts_with('/'))
                bad("expected an object path starting with '/', found " + shown(a.path));
            break;
        case InputAction::Kind::KeyDown:
        case InputAction::Kind::KeyUp:
        case InputAction::Kind::Key:
            wantWords(3, "keydown|keyup|key KEY");
            a.path = w[2];
            // Key and axis names come from a fixed set, so a misspelled one is caught while
            // parsing instead of when its time comes.
            if (!Input::isKnownKey(a.path))
                bad("unknown key " + shown(a.path) +
                    " (Alpha0..Alpha9, Escape, Space, W, A, S, D, Up, Down, Left, Right)");
            break;
        case InputAction::Kind::Axis: {
            wantWords(4, "axis Vertical|Horizontal VALUE");
            a.path = w[2];
            if (!Input::isKnownAxis(a.path)) bad("unknown axis " + shown(a.path) + " (Vertical, Horizontal)");
            auto v = parseFloat(w[3]);
            if (!v) bad("expected a number for the axis value (plain decimal), found " + shown(w[3]));
            a.values[0] = *v;
            break;
        }
        case InputAction::Kind::Move:
        case InputAction::Kind::Turn:
            wantWords(6, "move|turn /Path X Y Z");
            a.path = w[2];
            if (!a.path.starts_with('/'))
                bad("expected an object path starting with '/', found " + shown(a.path));
            // Words 3 to 5 become values 0 to 2: "2 move /Car 1 0 -3" stores 1, 0, -3.
            for (int i = 0; i < 3; ++i) {
                auto v = parseFloat(w[3 + static_cast<std::size_t>(i)]);
                if (!v)
                    bad("expected a number (plain decimal), found " +
                        shown(w[3 + static_cast<std::size_t>(i)]));
                a.values[i] = *v;
            }
            break;
        case InputAction::Kind::Tap:
            wantWords(4, "tap X Y");
            for (int i = 0; i < 2; ++i) {
                const std::string& word = w[2 + static_cast<std::size_t>(i)];
                // Both edges of the screen are accepted, so 1280 and 720 are valid. The message
                // below repeats these sizes as text.
                const float most = i == 0 ? kTapScreenWidth : kTapScreenHeight;
                auto v = plainDecimal(word, 0, most);
                if (!v)
                    bad(std::string(
                            "expected a point of the 1280x720 screen (X 0 to 1280, Y 0 to 720), found ") +
                        shown(word));
                a.values[i] = static_cast<float>(*v);
            }
            break;
        case InputAction::Kind::Call:
            // The argument stays text here, because its type depends on the operation, which is
            // known only once apply has found the component.
            if (w.size() != 5 && w.size() != 6) bad("expected \"TIME call /Path Type Operation [ARG]\"");
            a.path = w[2];
            a.type = w[3];
            a.operation = w[4];
            a.hasArg = w.size() == 6;
            if (a.hasArg) a.arg = w[5];
            break;
        case InputAction::Kind::Focus:
            wantWords(3, "focus lost|gained");
            if (w[2] != "lost" && w[2] != "gained") bad("expected lost or gained, found " + shown(w[2]));
            a.focused = w[2] == "gained";
            break;
        }
        script.actions_.push_back(std::move(a));
    }
    return script;
}

// Gives a failure during the run the same FILE:LINE form as a parse error, using the line stored
// in the action. It never returns, so the lookups in apply can dereference right after it.
void InputScript::fail(const InputAction& action, const std::string& what) const {
    throw InputScriptError(fileName_ + ":" + std::to_string(action.line) + ": " + what);
}

// Meant to be called once a frame with a rising frame number and time: releases come first, then
// the due actions in script order.
void InputScript::applyDue(Engine& engine, std::int64_t frame, double time) {
    // Releasing before the new actions keeps a `key` press down from one call to the next, and
    // lets the same key be pressed again in this frame without being cancelled at once.
    for (const std::string& key : releaseNextFrame_)
        engine.input().keyUp(key);
    // Must come before the loop, since apply queues new releases there; clearing later would leave
    // those keys held down.
    releaseNextFrame_.clear();
    // Frame- and time-stamped actions may interleave; each is checked on its own.
    for (InputAction& a : actions_) {
        // The list is not sorted by time, so it is scanned in full on each call and this flag
        // keeps an action from running twice.
        if (a.applied) continue;
        // An action whose exact moment was passed over still applies at the next call. The slack
        // lets a run time that rounding left just under the stamp count as reached.
        const bool due = a.frame ? *a.frame <= frame : *a.seconds <= time + kTimeSlack;
        if (!due) continue;
        apply(engine, a);
        a.applied = true;
        // A count of applied actions, not a position in the list; finished() compares it with the
        // list's size. An action that throws is not counted.
        ++next_;
    }
}

void InputScript::apply(Engine& engine, const InputAction& a) {
    // This name hides the helper function shown() within apply, which is why the calls below are
    // written paddock::shown.
    const InputAction& shown = a;
    // The path is looked up when the action applies, so it may name an object that did not exist
    // when the script was parsed.
    auto object = [&]() -> SceneObject& {
        SceneObject* o = engine.world().find(a.path);
        if (!o) fail(shown, "no object at the path " + paddock::shown(a.path));
        return *o;
    };
    auto button = [&]() -> Button& {
        SceneObject& o = object();
        Button* b = o.getComponent<Button>();
        if (!b) fail(shown, "the object " + paddock::shown(a.path) + " has no Button");
        return *b;
    };
    switch (a.kind) {
    case InputAction::Kind::Click:
        button().click();
        break;
    case InputAction::Kind::Tap:
        tapAt(engine.world(), {kTapScreenWidth, kTapScreenHeight}, {a.values[0], a.values[1]});
        break;
    case InputAction::Kind::PointerDown:
        button().pointerDown();
        break;
    case InputAction::Kind::PointerUp:
        button().pointerUp();
        break;
    case InputAction::Kind::KeyDown:
        engine.input().keyDown(a.path);
        break;
    case InputAction::Kind::KeyUp:
        engine.input().keyUp(a.path);
        break;
    case InputAction::Kind::Key:
        // Down now, with the release queued for the next applyDue; until that call finished()
        // stays false, even after the last action.
        engine.input().keyDown(a.path);
        releaseNextFrame_.push_back(a.path);
        break;
    case InputAction::Kind::Axis:
        engine.input().setAxis(a.path, a.values[0]);
        break;
    case InputAction::Kind::Move:
        object().setPosition({a.values[0], a.values[1], a.values[2]});
        break;
    case InputAction::Kind::Turn:
        object().setEulerAngles({a.values[0], a.values[1], a.values[2]});
        break;
    case InputAction::Kind::Focus:
        engine.setFocused(a.focused);
        break;
    case InputAction::Kind::Call: {
        SceneObject& o = object();
        Component* target = nullptr;
        // There is no break, so when several components carry the same class name, the last one is
        // the target.
        for (const auto& c : o.components())
            if (c->classInfo().name == a.type) target = c.get();
        if (!target) fail(shown, "the object " + paddock::shown(a.path) + " has no " + shownText(a.type, 60));
        const OperationInfo* op = target->classInfo().operation(a.operation);
        if (!op) fail(shown, a.type + " has no operation " + paddock::shown(a.operation));
        CallArg arg;
        // Refuses both mismatches: an argument given to an operation that takes none, and a
        // missing argument where one is needed. The cases below can then rely on a.arg having been
        // given.
        if (a.hasArg != (op->arg != ArgKind::None))
            fail(shown, a.type + "." + a.operation + " takes " + argKindName(op->arg));
        switch (op->arg) {
        case ArgKind::None:
            break;
        case ArgKind::String:
            arg = a.arg;
            break;
        case ArgKind::Bool:
            if (a.arg != "true" && a.arg != "false")
                fail(shown, "expected true or false, found " + paddock::shown(a.arg));
            arg = a.arg == "true";
            break;
        case ArgKind::Int: {
            // The bounds are those of int, so the cast below loses nothing.
            auto v = plainInteger(a.arg, INT_MIN, INT_MAX);
            if (!v) fail(shown, "expected a whole number in int range, found " + paddock::shown(a.arg));
            arg = static_cast<int>(*v);
            break;
        }
        case ArgKind::Float: {
            auto v = parseFloat(a.arg);
            if (!v) fail(shown, "expected a number (plain decimal), found " + paddock::shown(a.arg));
            arg = *v;
            break;
        }
        }
        // By now arg holds the type the operation declares, or is left default-made when it takes
        // none.
        target->classInfo().call(*target, a.operation, arg);
        break;
    }
    }
}

} // namespace paddock
