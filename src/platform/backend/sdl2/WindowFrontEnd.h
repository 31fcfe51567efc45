// The desktop window: a 1280x720 SDL window that feeds keys, axes and button presses into the engine,
// measures each frame's length, and draws a 2D view of the game: the world from above on the left with
// the screen fader over it and the last debug log lines in its corner, and the UI canvases on the right.
// The caller runs the frame loop through the front-end interface; the window only needs a display.
#pragma once

#include "platform/backend/FrontEnd.h"
#include "platform/backend/sdl2/KeyboardAxes.h"
#include "platform/backend/sdl2/ShareClipboard.h"
#include "platform/backend/sdl2/UiLayout.h"
#include "platform/core/Slots.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace paddock {

class Engine;
class Painter;
class WorldView;

class WindowFrontEnd : public FrontEnd {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr float kLongestFrame = 0.1f; // seconds; a stall does not become a jump

    // The window, or nullptr with the reason in `whyNot` (no display, no font, SDL failure).
    static std::unique_ptr<WindowFrontEnd> open(std::string& whyNot);
    // True when the environment names an X11 or Wayland display.
    static bool displayAvailable();
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Feeds this frame's window events into the engine's input and UI; false once the window was closed.
    bool handleEvents(Engine& engine) override;
    // Seconds since the previous call (the first call: one 60th), at most kLongestFrame.
    float frameSeconds() override;
    // Draws the frame and shows it.
    void endFrame(Engine& engine) override;
    double runTime() const override { return runTime_; }

private:
    WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, bool vsync);
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void drawPanel(Engine& engine);
    void drawOverlays(Engine& engine);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<WorldView> world_;
    KeyboardAxes axes_;
    ShareClipboard shares_;
    std::vector<UiItem> panel_; // as last drawn, for hit tests
    Ref<Button> pressed_;
    std::uint64_t lastTicks_ = 0;
    bool firstFrame_ = true;
    double runTime_ = 0;
    float lastFrame_ = 0;
};

} // namespace paddock
