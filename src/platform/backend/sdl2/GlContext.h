// The SDL window with its OpenGL 3.3 core context (entry points through libepoxy), the swap interval,
// and GL's debug output: when asked for, every GL error is reported on stderr and counted.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace paddock {

class GlContext {
public:
    // Nullptr with the reason in `whyNot` when SDL's video, the window or the context cannot start.
    static std::unique_ptr<GlContext> open(int width, int height, bool debugOutput, std::string& whyNot);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    // The drawable size in pixels.
    int width() const;
    int height() const;
    void resize(int width, int height);
    void toggleFullScreen();
    bool vsync() const { return vsync_; }
    int refreshRate() const { return refreshRate_; }
    void swap();
    int glErrors() const;
    bool debugOutput() const { return debug_; }

private:
    GlContext(SDL_Window* window, void* context, bool debug);

    SDL_Window* window_;
    void* context_;
    bool debug_;
    bool vsync_ = false;
    int refreshRate_ = 0;
};

} // namespace paddock
