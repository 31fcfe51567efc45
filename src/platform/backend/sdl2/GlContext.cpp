// Opening the window and its GL context.
#include "platform/backend/sdl2/GlContext.h"

#include <epoxy/gl.h>

#include <SDL.h>

#include <cstdio>

namespace paddock {
namespace {

// Opens an SDL window with an OpenGL 3.3 core context and owns both until destruction. The static
// open sets the GL attributes, creates the window and then the context, and checks the version
// before it hands over an object, so a GlContext that exists has both handles. The other methods
// pass through to SDL on that window. The debug callback and glErrors share this counter, which
// belongs to the process and not to one context, and nothing here resets it.
int gErrors = 0;

// GL errors pass at any severity; other messages pass only at high severity, so a medium
// performance warning is dropped and not counted.
void GLAPIENTRY onGlMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                            const void*) {
    if (type != GL_DEBUG_TYPE_ERROR && severity != GL_DEBUG_SEVERITY_HIGH) return;
    ++gErrors;
    std::fprintf(stderr, "paddock: GL error: %s\n", message);
}

} // namespace

std::unique_ptr<GlContext> GlContext::open(int width, int height, bool debugOutput, std::string& whyNot) {
    // The attributes must be set before the window and context are created, because SDL reads them
    // at that point.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (debugOutput) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);
    SDL_Window* window =
        SDL_CreateWindow("Paddock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        whyNot = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        whyNot = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // epoxy_gl_version needs a current context, which SDL_GL_CreateContext has just provided. It
    // returns ten times the major version plus the minor, so 3.2 gives 32 and is refused.
    if (epoxy_gl_version() < 33) {
        whyNot =
            "the OpenGL driver offers only version " + std::to_string(epoxy_gl_version()) + ", 33 needed";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // From here the object owns both handles; the failure paths above had to release them by hand.
    std::unique_ptr<GlContext> gl(new GlContext(window, context, debugOutput));
    // A virtual display refuses any swap interval: then frames are paced by sleeping.
    gl->vsync_ = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    SDL_DisplayMode mode;
    // refreshRate_ stays 0 when the query fails.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        gl->refreshRate_ = mode.refresh_rate;
    if (debugOutput && epoxy_has_gl_extension("GL_KHR_debug")) {
        glEnable(GL_DEBUG_OUTPUT);
        // Synchronous output runs the callback inside the GL call that caused it, on the same
        // thread, so the plain int counter needs no lock.
        glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        glDebugMessageCallback(onGlMessage, nullptr);
    }
    return gl;
}

GlContext::GlContext(SDL_Window* window, void* context, bool debug)
    : window_(window), context_(context), debug_(debug) {}

GlContext::~GlContext() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
}

int GlContext::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlContext::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlContext::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

void GlContext::toggleFullScreen() {
    // The state is read from SDL each time, so there is no flag of our own to fall out of step.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window_);
}

int GlContext::glErrors() const {
    return gErrors;
}

} // namespace paddock
