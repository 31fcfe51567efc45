// The desktop window: the game in 3D from the active scene camera with its HUD and popups laid out by
// anchors, played with mouse and keys. Keys and the on-screen joystick only feed the engine's input
// (keys and movement axes); what they move is the engine's business. Frames step the game a fixed
// 1/fps each. The caller runs the frame loop; the window only needs a display.
#pragma once

#include "platform/backend/FrontEnd.h"
#include "platform/backend/sdl2/FrameClock.h"
#include "platform/backend/sdl2/InputRecorder.h"
#include "platform/backend/sdl2/KeyboardAxes.h"
#include "platform/backend/sdl2/ShareClipboard.h"
#include "platform/backend/sdl2/WindowEvents.h"
#include "platform/core/Slots.h"
#include "platform/ui/UiLayout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace paddock {

class AudioOutput;
class Engine;
class GlContext;
class Quads;
class TextTextures;
class TextureCache;
class LabelPass;
class UiPass;
class WorldPass;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    int fps = 60;
    std::filesystem::path screenshot; // written at screenshotFrame
    std::optional<std::int64_t> screenshotFrame;
    std::filesystem::path record;    // the session as an input script
    std::vector<WindowEvent> events; // window events to inject, in frame order
    bool glDebug = false;            // GL's debug output, errors on stderr
    bool mute = false;               // starts with the sound off (the settings keep theirs until a sound key)
};

class WindowFrontEnd : public FrontEnd {
public:
    // The window, or nullptr with the reason in `whyNot` (no display, no font, SDL or GL failure).
    static std::unique_ptr<WindowFrontEnd> open(std::string& whyNot, const WindowOptions& options = {});
    // True when the environment names an X11 or Wayland display.
    static bool displayAvailable();
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Feeds this frame's window events into the engine's input and UI; false once the window was closed.
    bool handleEvents(Engine& engine) override;
    // Waits for the frame's moment and returns the fixed frame length, 1/fps.
    float frameSeconds() override;
    // Draws the frame and shows it.
    void endFrame(Engine& engine) override;
    double runTime() const override { return static_cast<double>(clock_.summary().frames) / options_.fps; }
    FrameSummary summary() const { return clock_.summary(); }
    // Writes the recording and the summary line; the problems met while running (a screenshot or
    // recording not written, GL errors). Called by the destructor if not before.
    std::vector<std::string> finish() override;

private:
    explicit WindowFrontEnd(const WindowOptions& options);
    void injectEvents(Engine& engine, std::int64_t frame);
    void keyEvent(Engine& engine, int sdlKey, bool down, bool repeat);
    void focusChanged(Engine& engine, bool focused);
    // The sound keys: the player's settings take the new volume and mute and are saved.
    void changeSound(Engine& engine, int volume, bool mute);
    void mouseDown(Engine& engine, float x, float y);
    void mouseUp(Engine& engine, float x, float y);
    void mouseMoved(Engine& engine, float x, float y);
    void setAxes(Engine& engine, float horizontal, float vertical);
    void followOrientation(Engine& engine);
    std::int64_t frameOf(Engine& engine) const;

    WindowOptions options_;
    std::unique_ptr<GlContext> gl_;
    std::unique_ptr<TextureCache> pictures_;
    std::unique_ptr<TextTextures> texts_;
    std::unique_ptr<Quads> quads_;
    std::unique_ptr<WorldPass> world_;
    std::unique_ptr<LabelPass> labels_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<AudioOutput> audio_;
    FrameClock clock_;
    InputRecorder recorder_;
    std::vector<WindowEvent> events_;
    std::size_t nextEvent_ = 0;
    KeyboardAxes keyAxes_;
    ShareClipboard shares_;
    std::vector<UiItem> layout_; // as last drawn, for hit tests
    Ref<Button> pressed_;
    bool dragging_ = false;
    UiRect joystick_;
    Vec2 stick_{0, 0};
    Vec2 recordedAxes_{0, 0};
    bool portrait_ = false;
    bool finished_ = false;
    std::vector<std::string> problems_;
};

} // namespace paddock
