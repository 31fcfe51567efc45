// Running the game, headless or in the window, and checking scenes.
#include "app/GameSession.h"

#include "app/Autopilot.h"
#include "app/InputScript.h"
#include "app/StateDump.h"
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/backend/sdl2/WindowFrontEnd.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/core/TimeSlack.h"
#include "platform/data/SceneChecks.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace paddock {
namespace {

EngineOptions engineOptions(const RunOptions& o) {
    EngineOptions e;
    e.headless = true;
    e.saveFile = o.save;
    e.seed = o.seed;
    e.rewardedFill = o.rewardedFill;
    e.rewardWatched = o.rewardWatched;
    return e;
}

WindowOptions windowOptions(const RunOptions& o) {
    WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.fps = o.fps;
    w.screenshot = o.screenshot;
    if (o.frames && *o.frames > 0) w.screenshotFrame = *o.frames - 1;
    if (o.seconds) w.screenshotFrame = std::max<std::int64_t>(0, std::llround(*o.seconds * o.fps) - 1);
    w.record = o.record;
    w.events = o.windowEvents;
    w.glDebug = o.glDebug;
    w.mute = o.mute;
    return w;
}

// `elapsed` is the unscaled run time before the coming frame.
bool stopBefore(const RunOptions& o, Engine& engine, std::int64_t frame, double elapsed) {
    if (engine.application().quitRequested()) return true;
    if (o.frames) return frame >= *o.frames;
    if (o.seconds) return elapsed >= *o.seconds - kTimeSlack;
    return false;
}

bool writeDump(Engine& engine, const std::filesystem::path& file, std::ostream& errors) {
    std::ofstream out(file, std::ios::trunc);
    out << stateDump(engine).dump(2) << '\n';
    if (!out) {
        errors << "paddock: cannot write the dump to " << file.string() << '\n';
        return false;
    }
    return true;
}

} // namespace

int runGame(const RunOptions& requested, std::ostream& errors) {
    RunOptions o = requested;
    std::unique_ptr<WindowFrontEnd> window;
    if (!o.headless) {
        std::string whyNot;
        window = WindowFrontEnd::open(whyNot, windowOptions(o));
        if (!window) {
            // Without a window, a windowed run is an autopilot run that shows its log.
            std::cout << "paddock: " << whyNot << "; the autopilot plays headless\n";
            o.autoplay = true;
            if (!o.frames && !o.seconds) o.seconds = 120;
        }
    }
    std::optional<InputScript> script;
    if (!o.input.empty()) {
        try {
            script = InputScript::load(o.input);
        } catch (const InputScriptError& e) {
            errors << e.what() << '\n';
            return kExitInputScript;
        }
    }
    Engine engine(engineOptions(o));
    for (const auto& line : engine.log().lines())
        errors << "paddock: " << line << '\n'; // a damaged save
    engine.log().setEcho(!requested.headless);
    if (!o.log.empty() && !engine.log().copyTo(o.log.string())) {
        errors << "paddock: cannot write the log file " << o.log.string() << '\n';
        return kExitOther;
    }
    SceneFiles files(o.scenes, gameClasses());
    engine.scenes().setSource(&files);
    for (const auto& [key, value] : o.presets)
        engine.store().setInt(key, value);

    Autopilot autopilot;
    // Frames have a fixed length, in the window as headless; the window waits for each frame's moment.
    const double fixedDt = 1.0 / o.fps;
    std::int64_t frame = 0;
    auto elapsed = [&] { return static_cast<double>(frame) * fixedDt; };
    try {
        engine.scenes().load(o.scene);
        engine.scenes().applyPending(engine.world());
        while (!stopBefore(o, engine, frame, elapsed())) {
            float dt = static_cast<float>(fixedDt);
            if (window) {
                if (!window->handleEvents(engine)) break; // the window was closed
                dt = window->frameSeconds();
            }
            if (script) script->applyDue(engine, frame, elapsed());
            if (o.autoplay) autopilot.beforeFrame(engine, frame);
            engine.frame(dt);
            ++frame;
            if (window) window->draw(engine);
            if (engine.saveError()) {
                errors << "paddock: " << *engine.saveError() << '\n';
                if (!o.dump.empty()) writeDump(engine, o.dump, errors);
                return kExitSave;
            }
        }
    } catch (const SceneError& e) {
        errors << e.what() << '\n';
        return kExitSceneData;
    } catch (const InputScriptError& e) {
        errors << e.what() << '\n';
        return kExitInputScript;
    }
    if (window) {
        window->finish();
        for (const std::string& problem : window->problems())
            errors << "paddock: " << problem << '\n';
        if (!window->problems().empty()) return kExitOther;
    }
    if (auto error = engine.store().commit()) {
        errors << "paddock: " << *error << '\n';
        return kExitSave;
    }
    if (!o.dump.empty() && !writeDump(engine, o.dump, errors)) return kExitOther;
    return kExitOk;
}

int checkScenes(const RunOptions& o, std::ostream& out, std::ostream& errors) {
    SceneFiles files(o.scenes, gameClasses());
    const auto names = files.sceneNames();
    if (names.empty()) {
        errors << "paddock: no scene files in " << o.scenes.string() << '\n';
        return kExitSceneData;
    }
    int problems = 0;
    for (const std::string& name : names) {
        Engine engine;
        try {
            files.build(name, engine.world());
        } catch (const SceneError& e) {
            errors << e.what() << '\n';
            ++problems;
            continue;
        }
        for (const std::string& problem : SceneChecks::run(engine.world())) {
            errors << (o.scenes / (name + ".json")).string() << ": " << problem << '\n';
            ++problems;
        }
    }
    out << "checked " << names.size() << " scenes: " << problems << (problems == 1 ? " problem" : " problems")
        << '\n';
    return problems ? kExitSceneData : kExitOk;
}

} // namespace paddock
