// The SDL window: events, pacing, and composing the world, the effect and the UI into a frame.
#include "platform/backend/sdl2/WindowFrontEnd.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/AudioOutput.h"
#include "platform/backend/sdl2/FontFile.h"
#include "platform/backend/sdl2/GlContext.h"
#include "platform/backend/sdl2/KeyNames.h"
#include "platform/backend/sdl2/LabelPass.h"
#include "platform/backend/sdl2/Pictures.h"
#include "platform/backend/sdl2/Quads.h"
#include "platform/backend/sdl2/Screenshot.h"
#include "platform/backend/sdl2/TextTextures.h"
#include "platform/backend/sdl2/TextureCache.h"
#include "platform/backend/sdl2/UiPass.h"
#include "platform/backend/sdl2/WorldPass.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

namespace {
// The leak checker stops every thread to scan memory, and the GL driver's threads crash it now and then;
// a process that opened the window skips the check (headless runs keep it).
bool gWindowOpened = false;
} // namespace

// The leak checker's runtime looks this function up by its plain C name, hence extern "C". A
// result other than 0 turns the check at exit off.
extern "C" int __lsan_is_turned_off() {
    return gWindowOpened ? 1 : 0;
}
#endif

namespace paddock {
namespace {

// The display libraries SDL loads (D-Bus, the GL driver) keep allocations for the life of the process
// that the leak checker of sanitizer builds would report; what they allocate while the window opens,
// draws its first frames and closes is not ours to free.
class SystemLibraryAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    // Allocations this thread makes until the matching enable are left out of leak reports. Calls
    // must come in pairs, which the destructor ensures on early returns and exceptions too.
    SystemLibraryAllocations() {
        __lsan_disable();
    }
    ~SystemLibraryAllocations() {
        __lsan_enable();
    }
#else
    SystemLibraryAllocations() {} // user-provided, so a scope guard of this type is not an unused variable
    ~SystemLibraryAllocations() {}
#endif
    // A copy would call enable a second time for a single disable.
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

constexpr int kVolumeStep = 10;    // of the settings' 0 to 100 a press of a volume key
constexpr float kAxisStep = 0.01f; // joystick axes are kept to hundredths, so a recording replays exactly

// Two decimals match kAxisStep, so no digits of a rounded axis are lost: 0.5 is written as "0.50".
std::string axisText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

void setIcon(SDL_Window* window) {
    Picture icon = drawPicture("icon");
    // The surface borrows the picture's pixels instead of copying them, so icon must outlive it.
    // The row length is 4 bytes per pixel. SDL_SetWindowIcon takes its own copy, so the surface
    // can be freed right after.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                        icon.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

} // namespace

bool WindowFrontEnd::displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::open(std::string& whyNot, const WindowOptions& options) {
    if (!displayAvailable()) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    const SystemLibraryAllocations untracked;
#if defined(__SANITIZE_ADDRESS__)
    gWindowOpened = true;
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("SDL cannot start its video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing when the display cannot be reached.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        whyNot = "the display cannot be reached (SDL offers only its " + driver + " video driver)";
        SDL_Quit();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        whyNot = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        SDL_Quit();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd(options));
    front->events_ = options.events;
    front->gl_ = GlContext::open(options.width, options.height, options.glDebug, whyNot);
    if (!front->gl_) return nullptr;
    try {
        setIcon(front->gl_->window());
        front->pictures_ = std::make_unique<TextureCache>();
        const std::string font = findFontFile();
        if (font.empty()) throw std::runtime_error("fontconfig finds no sans-serif font");
        front->texts_ = std::make_unique<TextTextures>(font);
        front->quads_ = std::make_unique<Quads>(front->pictures_->white());
        front->world_ = std::make_unique<WorldPass>(*front->pictures_);
        front->labels_ = std::make_unique<LabelPass>(*front->quads_, *front->texts_);
        front->ui_ = std::make_unique<UiPass>(*front->quads_, *front->texts_, *front->pictures_);
    } catch (const std::runtime_error& e) {
        whyNot = e.what();
        return nullptr;
    }
    front->audio_ = std::make_unique<AudioOutput>();
    return front;
}

WindowFrontEnd::WindowFrontEnd(const WindowOptions& options)
    : options_(options), clock_(options.fps), recorder_(options.record, options.fps) {}

WindowFrontEnd::~WindowFrontEnd() {
    finish();
    const SystemLibraryAllocations untracked;
    audio_.reset();
    ui_.reset();
    labels_.reset();
    world_.reset();
    quads_.reset();
    texts_.reset();
    pictures_.reset();
    gl_.reset();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

std::vector<std::string> WindowFrontEnd::finish() {
    if (finished_) return {};
    finished_ = true;
    std::string whyNot;
    if (!recorder_.finish(whyNot)) problems_.push_back(whyNot);
    std::printf("paddock: window: %s\n", clock_.summary().line().c_str());
    if (gl_ && gl_->debugOutput()) std::printf("paddock: GL debug output: %d errors\n", gl_->glErrors());
    std::fflush(stdout);
    return problems_;
}

std::int64_t WindowFrontEnd::frameOf(Engine& engine) const {
    return static_cast<std::int64_t>(engine.time().frameCount());
}

void WindowFrontEnd::injectEvents(Engine& engine, std::int64_t frame) {
    while (nextEvent_ < events_.size() && events_[nextEvent_].frame <= frame) {
        const WindowEvent& e = events_[nextEvent_++];
        SDL_Event sdl{};
        auto mouse = [&](Uint32 type, float x, float y) {
            sdl = {};
            sdl.type = type;
            sdl.button.button = SDL_BUTTON_LEFT;
            sdl.button.x = static_cast<int>(std::lround(x));
            sdl.button.y = static_cast<int>(std::lround(y));
            SDL_PushEvent(&sdl);
        };
        switch (e.kind) {
        case WindowEvent::Kind::MouseDown:
            mouse(SDL_MOUSEBUTTONDOWN, e.x, e.y);
            break;
        case WindowEvent::Kind::MouseUp:
            mouse(SDL_MOUSEBUTTONUP, e.x, e.y);
            break;
        case WindowEvent::Kind::Tap: {
            // The middle of the button as the window shows it now.
            const std::vector<UiItem> shown = layoutScreen(engine.world(), static_cast<float>(gl_->width()),
                                                           static_cast<float>(gl_->height()));
            const SceneObject* named = engine.world().find(e.name);
            if (const UiItem* b = findButton(shown, e.name)) {
                mouse(SDL_MOUSEBUTTONDOWN, b->rect.centerX(), b->rect.centerY());
                mouse(SDL_MOUSEBUTTONUP, b->rect.centerX(), b->rect.centerY());
            } else if (named && named->outlivesScene() && !named->activeInHierarchy()) {
                // A closed keep-alive panel (the ad panel with no ad up): nothing to tap, and no fault.
            } else {
                problems_.push_back("tap at f" + std::to_string(e.frame) + ": " + e.name + " is not shown");
            }
            break;
        }
        case WindowEvent::Kind::KeyDown:
        case WindowEvent::Kind::KeyUp: {
            sdl.type = e.kind == WindowEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            sdl.key.keysym.sym = sdlKeyOf(e.name);
            SDL_PushEvent(&sdl);
            break;
        }
        case WindowEvent::Kind::FocusLost:
        case WindowEvent::Kind::FocusGained:
            sdl.type = SDL_WINDOWEVENT;
            sdl.window.windowID = SDL_GetWindowID(gl_->window());
            sdl.window.event = e.kind == WindowEvent::Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                      : SDL_WINDOWEVENT_FOCUS_GAINED;
            SDL_PushEvent(&sdl);
            break;
        }
    }
}

bool WindowFrontEnd::handleEvents(Engine& engine) {
    std::optional<SystemLibraryAllocations> untracked;
    if (clock_.summary().frames < 2) untracked.emplace(); // input methods load on the first polls
    // --mute starts the run silent without touching the settings file.
    if (clock_.summary().frames == 0 && options_.mute) engine.settings().setMute(true);
    const std::int64_t frame = frameOf(engine);
    injectEvents(engine, frame);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyEvent(engine, e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                mouseDown(engine, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                mouseUp(engine, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            mouseMoved(engine, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusChanged(engine, false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanged(engine, true);
            break;
        default:
            break;
        }
    }
    // Held keys act as the joystick while the on-screen one is not dragged.
    if (!dragging_) {
        keyAxes_.update(engine.input());
        const Vec2 now{engine.input().getAxis("Horizontal"), engine.input().getAxis("Vertical")};
        if (now.x != recordedAxes_.x) recorder_.add(frame, "axis Horizontal " + axisText(now.x));
        if (now.y != recordedAxes_.y) recorder_.add(frame, "axis Vertical " + axisText(now.y));
        recordedAxes_ = now;
        stick_ = now;
    }
    return open;
}

void WindowFrontEnd::keyEvent(Engine& engine, int sdlKey, bool down, bool repeat) {
    // A held key makes the system send repeats; letting them through would toggle the mute or full
    // screen over and over.
    if (repeat) return;
    if (down) {
        // The window's own keys return here, so their presses reach neither the game's input nor
        // the recording. Releases skip this switch and go on to engineKeyName().
        switch (sdlKey) {
        case SDLK_F11:
            gl_->toggleFullScreen();
            return;
        case SDLK_m:
            changeSound(engine, engine.settings().volume(), !engine.settings().mute());
            return;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            // Passing false for mute means that changing the volume also turns the sound back on.
            changeSound(engine, engine.settings().volume() - kVolumeStep, false);
            return;
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            changeSound(engine, engine.settings().volume() + kVolumeStep, false);
            return;
        case SDLK_F5:
            // Scene files are read again on load: a designer's edit shows at once, in the same level.
            engine.scenes().load(engine.scenes().activeScene());
            return;
        default:
            break;
        }
    }
    const auto name = engineKeyName(sdlKey);
    if (!name) return;
    if (down) {
        engine.input().keyDown(*name);
    } else {
        engine.input().keyUp(*name);
    }
    recorder_.add(frameOf(engine), std::string(down ? "keydown " : "keyup ") + *name);
}

// Out of focus the level waits until the window has it back; the recording keeps the change, so the
// session replays headless the same.
void WindowFrontEnd::focusChanged(Engine& engine, bool focused) {
    if (engine.focused() == focused) return;
    engine.setFocused(focused);
    recorder_.add(frameOf(engine), focused ? "focus gained" : "focus lost");
}

void WindowFrontEnd::changeSound(Engine& engine, int volume, bool mute) {
    Settings& settings = engine.settings();
    const int volumeBefore = settings.volume();
    const bool muteBefore = settings.mute();
    settings.setVolume(volume);
    settings.setMute(mute);
    // Compares what the settings hold afterwards, not what was asked for, so a press that changed
    // nothing writes no file.
    if (settings.volume() == volumeBefore && settings.mute() == muteBefore) return;
    // Saved at once, so the next start plays at the same volume.
    if (const auto error = settings.save()) engine.log().line(*error);
}

void WindowFrontEnd::mouseDown(Engine& engine, float x, float y) {
    // The layout's hit test decides what the press reaches; a popup on show keeps the joystick beneath
    // it out of reach as it does the buttons.
    for (auto it = layout_.rbegin(); it != layout_.rend(); ++it)
        if (it->kind == UiItem::Kind::Joystick && it->rect.contains(x, y) && withinReach(layout_, *it)) {
            dragging_ = true;
            joystick_ = it->rect;
            mouseMoved(engine, x, y);
            return;
        }
    Button* b = buttonAt(layout_, x, y);
    if (!b || !b->canBePressed()) return;
    pressed_ = b;
    b->pointerDown();
    recorder_.add(frameOf(engine), "pointerdown " + b->object().path());
}

void WindowFrontEnd::mouseUp(Engine& engine, float x, float y) {
    if (dragging_) {
        dragging_ = false;
        // Letting go centres the stick, and the return to zero is recorded like any other move.
        setAxes(engine, 0, 0);
        return;
    }
    Button* b = pressed_.get();
    // Cleared before the button's handlers run, and also when the release is elsewhere, so no
    // button stays drawn as held.
    pressed_ = nullptr;
    if (!b) return;
    // Taken before pointerUp(), so the release and the click are recorded under the same path even
    // if the handler changes the object.
    const std::string path = b->object().path();
    b->pointerUp();
    recorder_.add(frameOf(engine), "pointerup " + path);
    // A click is a release over the button it was pressed on, as on a touch screen.
    if (buttonAt(layout_, x, y) == b && b->canBePressed()) {
        // The press was checked earlier, but a button can stop being pressable before the release,
        // so the condition above asks again.
        b->click();
        recorder_.add(frameOf(engine), "click " + path);
    }
}

void WindowFrontEnd::mouseMoved(Engine& engine, float x, float y) {
    if (!dragging_) return;
    // At least 1, so a joystick rectangle without size does not divide by zero.
    const float radius = std::max(std::min(joystick_.w, joystick_.h) / 2, 1.0f);
    Vec2 d{(x - joystick_.centerX()) / radius, (joystick_.centerY() - y) / radius};
    // Keeps the direction but limits the length to 1 once the mouse leaves the circle: (0.9, 1.2)
    // has length 1.5 and becomes (0.6, 0.8).
    if (glm::length(d) > 1) d = glm::normalize(d);
    setAxes(engine, d.x, d.y);
}

void WindowFrontEnd::setAxes(Engine& engine, float horizontal, float vertical) {
    // Rounded before the game sees it, so the live run uses the very values the recording stores:
    // 0.4567 becomes 0.46. Moves too small to change the hundredths send and record nothing.
    const Vec2 v{std::round(horizontal / kAxisStep) * kAxisStep,
                 std::round(vertical / kAxisStep) * kAxisStep};
    const std::int64_t frame = frameOf(engine);
    if (v.x != recordedAxes_.x) {
        engine.input().setAxis("Horizontal", v.x);
        recorder_.add(frame, "axis Horizontal " + axisText(v.x));
    }
    if (v.y != recordedAxes_.y) {
        engine.input().setAxis("Vertical", v.y);
        recorder_.add(frame, "axis Vertical " + axisText(v.y));
    }
    recordedAxes_ = v;
    stick_ = v;
}

float WindowFrontEnd::frameSeconds() {
    // The clock is told true only when vsync is on and the screen refreshes at exactly the wanted
    // rate; 60 fps on a 144 Hz screen gives false.
    return clock_.next(gl_->vsync() && gl_->refreshRate() == options_.fps);
}

void WindowFrontEnd::followOrientation(Engine& engine) {
    const ScreenOrientation o = engine.display().orientation();
    const bool portrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
    // Acts only when the game switches between portrait and landscape, so a size the player chose
    // by hand is left alone in between.
    if (portrait == portrait_) return;
    portrait_ = portrait;
    const int w = gl_->width(), h = gl_->height();
    // True when the shape disagrees with the request: 1280 by 720 with portrait wanted becomes 720
    // by 1280, while a window already upright stays.
    if ((w > h) == portrait) gl_->resize(h, w); // turn the window the way the game asks
}

void WindowFrontEnd::endFrame(Engine& engine) {
    shares_.update(engine);
    std::optional<SystemLibraryAllocations> untracked;
    if (clock_.summary().frames < 2) untracked.emplace(); // the GL driver sets itself up on the first frames
    if (clock_.summary().frames == 0)
        portrait_ = engine.display().orientation() == ScreenOrientation::Portrait;
    followOrientation(engine);
    const int w = gl_->width(), h = gl_->height();
    glViewport(0, 0, w, h);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.72f, 0.84f, 0.95f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); // the haze colour, below the sky
    world_->draw(engine, w, h);
    int drawCalls = world_->drawCalls();
    layout_ = layoutScreen(engine.world(), static_cast<float>(w), static_cast<float>(h));
    quads_->begin(w, h);
    UiLook look;
    look.pressed = pressed_.get();
    look.joystick = stick_;
    labels_->draw(engine, w, h); // over the world, under the HUD
    ui_->draw(engine, layout_, look);
    if (const ScreenFader* fader = engine.world().findComponent<ScreenFader>(); fader && fader->alpha > 0) {
        QuadStyle cover;
        cover.radius = -1;
        cover.color = fader->color;
        cover.color.a = std::clamp(fader->alpha, 0.0f, 1.0f) * fader->color.a;
        quads_->rect(0, 0, static_cast<float>(w), static_cast<float>(h), cover);
    }
    quads_->flush();
    drawCalls += quads_->drawCalls();
    if (options_.screenshotFrame && frameOf(engine) - 1 == *options_.screenshotFrame &&
        !options_.screenshot.empty()) {
        std::string whyNot;
        if (!saveScreenshot(w, h, options_.screenshot, whyNot)) problems_.push_back(whyNot);
    }
    gl_->swap();
    texts_->endFrame();
    clock_.frameDrawn(drawCalls);
    audio_->update(engine);
}

} // namespace paddock
