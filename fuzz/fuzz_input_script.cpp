// libFuzzer target for input scripts: each input is the text of a script, read as the game reads a file
// and then played for a few frames against a small scene with a button, a canvas and a fader. A malformed
// script or an action on a missing object is an InputScriptError with one line; anything else is a bug.
#include "FuzzFolder.h"
#include "app/InputScript.h"
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kScene = R"({"scene": "Fuzz", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "OK", "components": [{"type": "Button", "onClick": [
      {"target": {"ref": "/Fader", "component": "ScreenFader"}, "call": "fadeIn", "arg": 0.5}]}]},
    {"name": "Label", "components": [{"type": "Text", "text": "x"}]}]},
  {"name": "Fader", "components": [{"type": "ScreenFader"}]},
  {"name": "Mover", "position": [1, 2, 3], "components": [{"type": "BoxCollider", "isTrigger": true}]}]})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const paddock::fuzz::FuzzFolder folder("script");
    static const auto scenes = [] {
        folder.write("scenes/Fuzz.json", kScene);
        return folder.path() / "scenes";
    }();
    const auto file = folder.write("script.txt", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        paddock::InputScript script = paddock::InputScript::load(file);
        paddock::Engine engine;
        paddock::SceneFiles files(scenes, paddock::gameClasses());
        files.build("Fuzz", engine.world());
        constexpr double kDt = 1.0 / 30;
        for (std::int64_t frame = 0; frame < 8; ++frame) {
            script.applyDue(engine, frame, static_cast<double>(frame) * kDt);
            engine.frame(static_cast<float>(kDt));
        }
    } catch (const paddock::InputScriptError& e) {
        paddock::fuzz::requireOneLine(e.what());
    }
    return 0;
}
