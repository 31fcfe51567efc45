// Running the game, headless or in the window, and checking scenes.
#include "app/GameSession.h"

#include "app/Autopilot.h"
#include "app/InputScript.h"
#include "app/StateDump.h"
#include "game/registerGame.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessFrontEnd.h"
#include "platform/backend/sdl2/WindowFrontEnd.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/core/BoundedText.h"
#include "platform/core/FileWrites.h"
#include "platform/core/ShownText.h"
#include "platform/core/TimeSlack.h"
#include "platform/data/SceneChecks.h"
#include "platform/data/SceneError.h"
#include "platform/data/SceneFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace paddock {
namespace {

EngineOptions engineOptions(const RunOptions& o, bool windowed) {
    EngineOptions e;
    e.headless = !windowed; // a window run opens web pages in the desktop's browser
    // PADDOCK_URL_OPENER names another program for that (tests give a harmless one).
    if (const char* opener = std::getenv("PADDOCK_URL_OPENER"); opener && *opener) e.urlOpener = opener;
    e.saveFile = o.save;
    e.settingsFile = o.settings;
    e.seed = o.seed;
    e.rewardedFill = o.rewardedFill;
    e.rewardWatched = o.rewardWatched;
    e.adsShown = o.adsShown;
    return e;
}

// The window events file, read within the bounds of an input script: one that cannot be read is a
// command-line error, a bad line an input error at FILE:LINE.
int readWindowEvents(const std::filesystem::path& file, std::vector<WindowEvent>& events,
                     std::ostream& errors) {
    const std::string name = shownText(file.string(), 200);
    TextFile read = readBoundedFile(file);
    if (read.error) {
        errors << "paddock: --events: cannot read " << name << " (" << *read.error << ")\n";
        return kExitUsage;
    }
    if (auto fault = checkInputText(read.text)) {
        errors << name << ": " << fault->what << " at byte " << fault->offset << " (events are UTF-8 text)\n";
        return kExitInputScript;
    }
    try {
        events = parseWindowEvents(read.text, name);
    } catch (const std::runtime_error& e) {
        errors << e.what() << '\n';
        return kExitInputScript;
    }
    return kExitOk;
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
    // Replacement characters for any text that is not UTF-8, so the dump is always valid JSON.
    const std::string text = stateDump(engine).dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (const auto error = replaceFile(file, text)) {
        errors << "paddock: cannot write the dump: " << shownText(*error, 300) << '\n';
        return false;
    }
    return true;
}

// One line naming the folder when the scenes cannot be read from it.
bool scenesFolderReadable(const std::filesystem::path& folder, std::ostream& errors) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        errors << "paddock: no scenes folder at " << folder.string() << '\n';
        return false;
    }
    std::filesystem::directory_iterator list(folder, error);
    if (error) {
        errors << "paddock: cannot read the scenes folder " << folder.string() << ": " << error.message()
               << '\n';
        return false;
    }
    return true;
}

} // namespace

int runGame(const RunOptions& requested, std::ostream& errors) {
    RunOptions o = requested;
    if (!scenesFolderReadable(o.scenes, errors)) return kExitSceneData;
    std::unique_ptr<FrontEnd> front;
    if (!o.headless) {
        WindowOptions window = windowOptions(o);
        if (!o.windowEvents.empty())
            if (const int status = readWindowEvents(o.windowEvents, window.events, errors); status != kExitOk)
                return status;
        std::string whyNot;
        front = WindowFrontEnd::open(whyNot, window);
        if (!front) {
            // What only a window can do cannot be honoured by the headless stand-in below.
            for (const auto& [option, given] : {std::pair{"--screenshot", !o.screenshot.empty()},
                                                {"--record", !o.record.empty()},
                                                {"--events", !o.windowEvents.empty()}})
                if (given) {
                    errors << "paddock: " << option << ": needs a window, and none opened: " << whyNot
                           << '\n';
                    return kExitUsage;
                }
            // Without a window, a windowed run is an autopilot run that shows its log.
            std::cout << "paddock: " << whyNot << "; the autopilot plays headless\n";
            o.autoplay = true;
            if (!o.frames && !o.seconds) o.seconds = 120;
        }
    }
    const bool windowed = front != nullptr;
    if (!front) front = std::make_unique<HeadlessFrontEnd>(o.fps);
    std::optional<InputScript> script;
    if (!o.input.empty()) {
        try {
            script = InputScript::load(o.input);
        } catch (const InputScriptError& e) {
            errors << e.what() << '\n';
            return kExitInputScript;
        }
    }
    Engine engine(engineOptions(o, windowed));
    if (const auto& refused = engine.store().refusal()) {
        errors << "paddock: " << *refused << '\n';
        return kExitSave;
    }
    // A damaged save or settings file is said on the terminal too; a first run's missing settings is not.
    for (const auto& line : engine.log().lines())
        if (!line.starts_with("settings: no file at")) errors << "paddock: " << line << '\n';
    engine.log().setEcho(!requested.headless);
    // A window run keeps its log in the player's data folder unless told otherwise.
    if (o.log.empty() && windowed) {
        std::error_code error;
        std::filesystem::create_directories(defaultLogFile().parent_path(), error);
        o.log = defaultLogFile();
    }
    if (!o.log.empty())
        if (const auto whyNot = engine.log().copyTo(o.log)) {
            errors << "paddock: cannot write the log file: " << shownText(*whyNot, 300) << '\n';
            return kExitOther;
        }
    SceneFiles files(o.scenes, gameClasses());
    engine.scenes().setSource(&files);
    for (const auto& [key, value] : o.presets)
        engine.store().setInt(key, value);

    Autopilot autopilot(std::cout);
    // Frames have a fixed length, in the window as headless; the window waits for each frame's moment.
    std::int64_t frame = 0;
    try {
        engine.scenes().load(o.scene);
        engine.scenes().applyPending(engine.world());
        while (!stopBefore(o, engine, frame, front->runTime())) {
            if (!front->handleEvents(engine)) break; // the window was closed
            const float dt = front->frameSeconds();
            if (script) script->applyDue(engine, frame, front->runTime());
            if (o.autoplay) autopilot.beforeFrame(engine, frame);
            engine.frame(dt);
            ++frame;
            front->endFrame(engine);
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
    if (o.autoplay) autopilot.finish();
    const std::vector<std::string> problems = front->finish();
    for (const std::string& problem : problems)
        errors << "paddock: " << problem << '\n';
    if (!problems.empty()) return kExitOther;
    if (auto error = engine.store().commit()) {
        errors << "paddock: " << *error << '\n';
        return kExitSave;
    }
    if (!o.dump.empty() && !writeDump(engine, o.dump, errors)) return kExitOther;
    if (const auto failure = engine.log().copyFailure()) {
        errors << "paddock: the log file is incomplete: " << shownText(*failure, 300) << '\n';
        return kExitOther;
    }
    return kExitOk;
}

int checkScenes(const RunOptions& o, std::ostream& out, std::ostream& errors) {
    if (!scenesFolderReadable(o.scenes, errors)) return kExitSceneData;
    SceneFiles files(o.scenes, gameClasses());
    const auto names = files.sceneNames();
    if (names.empty()) {
        errors << "paddock: no scene files in " << quotedText(o.scenes.string(), 200) << '\n';
        return kExitSceneData;
    }
    int problems = 0;
    // Every scene is built first, so that checks of one screen can read the scene it mirrors.
    std::map<std::string, std::unique_ptr<Engine>> built;
    for (const std::string& name : names) {
        auto engine = std::make_unique<Engine>();
        try {
            files.build(name, engine->world());
        } catch (const SceneError& e) {
            errors << e.what() << '\n';
            ++problems;
            continue;
        }
        built.emplace(name, std::move(engine));
    }
    const SceneLookup lookup = [&](const std::string& name) -> const World* {
        const auto found = built.find(name);
        return found == built.end() ? nullptr : &found->second->world();
    };
    for (const auto& [name, engine] : built) {
        for (const std::string& problem : SceneChecks::run(engine->world(), lookup)) {
            errors << (o.scenes / (name + ".json")).string() << ": " << problem << '\n';
            ++problems;
        }
    }
    out << "checked " << names.size() << " scenes: " << problems << (problems == 1 ? " problem" : " problems")
        << '\n';
    return problems ? kExitSceneData : kExitOk;
}

} // namespace paddock
