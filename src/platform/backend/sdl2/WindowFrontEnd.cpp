// The SDL window: events, the frame clock, and composing the views.
#include "platform/backend/sdl2/WindowFrontEnd.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/FontFile.h"
#include "platform/backend/sdl2/KeyNames.h"
#include "platform/backend/sdl2/Painter.h"
#include "platform/backend/sdl2/WorldView.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace paddock {
namespace {

constexpr int kWorldWidth = 600;
constexpr int kPanelX = kWorldWidth + 12;
constexpr int kStatusHeight = 24;
constexpr std::size_t kLogLines = 8;
constexpr double kFrameWithoutVsync = 1.0 / 60.0;

constexpr Rgba kPanelBackground{28, 30, 36, 255};
constexpr Rgba kText{230, 230, 230, 255};
constexpr Rgba kDim{140, 140, 150, 255};
constexpr Rgba kHeading{250, 215, 110, 255};

// The display libraries SDL loads (D-Bus, the GL driver) keep allocations for the life of the process
// that the leak checker of sanitizer builds would report; what they allocate while the window opens and
// closes is not ours to free.
class SystemLibraryAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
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
    SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
    SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
};

} // namespace

bool WindowFrontEnd::displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::open(std::string& whyNot) {
    if (!displayAvailable()) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    const SystemLibraryAllocations untracked;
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
    SDL_Window* window = SDL_CreateWindow("Paddock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        whyNot = std::string("cannot open the window: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    SDL_RendererInfo info;
    const bool vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd(window, renderer, vsync));
    const std::string font = findFontFile();
    if (font.empty()) {
        whyNot = "fontconfig finds no sans-serif font";
        return nullptr;
    }
    try {
        front->painter_ = std::make_unique<Painter>(renderer, font);
    } catch (const std::runtime_error& e) {
        whyNot = e.what();
        return nullptr;
    }
    return front;
}

WindowFrontEnd::WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
    : window_(window), renderer_(renderer), vsync_(vsync),
      world_(std::make_unique<WorldView>(0, kStatusHeight, kWorldWidth, kHeight - kStatusHeight)) {}

WindowFrontEnd::~WindowFrontEnd() {
    painter_.reset(); // textures and fonts go before the renderer and SDL_ttf
    const SystemLibraryAllocations untracked;
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
}

bool WindowFrontEnd::handleEvents(Engine& engine) {
    std::optional<SystemLibraryAllocations> untracked;
    if (firstFrame_) untracked.emplace(); // input methods load on the first poll
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (auto name = engineKeyName(e.key.keysym.sym)) engine.input().keyDown(*name);
            break;
        case SDL_KEYUP:
            if (auto name = engineKeyName(e.key.keysym.sym)) engine.input().keyUp(*name);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) mouseDown(e.button.x, e.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) mouseUp(e.button.x, e.button.y);
            break;
        case SDL_MOUSEWHEEL:
            world_->zoom(e.wheel.y);
            break;
        default:
            break;
        }
    }
    axes_.update(engine.input());
    return open;
}

void WindowFrontEnd::mouseDown(int x, int y) {
    for (const UiItem& item : panel_)
        if (item.kind == UiItem::Kind::Button && item.rect.contains(x, y)) {
            if (Button* b = item.button.get(); b && b->canBePressed()) {
                pressed_ = b;
                b->pointerDown();
            }
            return;
        }
}

void WindowFrontEnd::mouseUp(int x, int y) {
    Button* b = pressed_.get();
    pressed_ = nullptr;
    if (!b) return;
    b->pointerUp();
    // A click is a release over the button it was pressed on, as on a touch screen.
    for (const UiItem& item : panel_)
        if (item.kind == UiItem::Kind::Button && item.button.get() == b && item.rect.contains(x, y)) {
            if (b->canBePressed()) b->click();
            return;
        }
}

float WindowFrontEnd::frameSeconds() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (lastTicks_ == 0) {
        lastTicks_ = now;
        lastFrame_ = static_cast<float>(kFrameWithoutVsync);
        return lastFrame_;
    }
    double seconds = static_cast<double>(now - lastTicks_) / frequency;
    if (!vsync_ && seconds < kFrameWithoutVsync) { // no vsync (e.g. a virtual display): pace to 60 Hz
        SDL_Delay(static_cast<std::uint32_t>((kFrameWithoutVsync - seconds) * 1000.0));
        now = SDL_GetPerformanceCounter();
        seconds = static_cast<double>(now - lastTicks_) / frequency;
    }
    lastTicks_ = now;
    lastFrame_ = std::min(static_cast<float>(seconds), kLongestFrame);
    return lastFrame_;
}

void WindowFrontEnd::endFrame(Engine& engine) {
    runTime_ += lastFrame_;
    std::optional<SystemLibraryAllocations> untracked;
    if (firstFrame_) untracked.emplace(); // the GL driver sets itself up on the first present
    firstFrame_ = false;
    shares_.update(engine);
    Painter& p = *painter_;
    p.clear(kPanelBackground);
    world_->draw(engine, p);
    drawOverlays(engine);
    drawPanel(engine);
    SDL_RenderPresent(renderer_);
    p.endFrame();
}

void WindowFrontEnd::drawOverlays(Engine& engine) {
    Painter& p = *painter_;
    const int worldHeight = kHeight - kStatusHeight;
    if (const ScreenFader* fader = engine.world().findComponent<ScreenFader>(); fader && fader->alpha > 0) {
        const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(fader->alpha, 0.0f, 1.0f) * 255));
        p.fillRect(0, kStatusHeight, kWorldWidth, worldHeight, {0, 0, 0, a});
    }
    // Status line: scene, time, pause, and what the view follows.
    char status[256];
    const SceneObject* focus = WorldView::focusObject(engine);
    std::snprintf(status, sizeof status, "%s   t %.1f s   frame %llu%s   view: %s",
                  engine.scenes().activeScene().c_str(), engine.time().unscaledTime(),
                  static_cast<unsigned long long>(engine.time().frameCount()),
                  engine.time().timeScale() == 0.0f ? "   PAUSED" : "", focus ? focus->path().c_str() : "-");
    p.fillRect(0, 0, kWorldWidth, kStatusHeight, {15, 15, 20, 255});
    p.text(status, 6, 3, kText, FontSize::Normal, kWorldWidth - 12);
    // The last lines of the debug log, bottom left over the world.
    const auto& lines = engine.log().lines();
    const std::size_t shown = std::min(kLogLines, lines.size());
    const int lineH = p.lineHeight(FontSize::Small);
    const int top = kHeight - static_cast<int>(shown) * lineH - 8;
    if (shown) p.fillRect(0, top - 4, kWorldWidth, kHeight - top + 4, {0, 0, 0, 150});
    for (std::size_t i = 0; i < shown; ++i)
        p.text(lines[lines.size() - shown + i], 6, top + static_cast<int>(i) * lineH, {200, 220, 200, 255},
               FontSize::Small, kWorldWidth - 12);
    p.text("W/S A/D or arrows: move   wheel: zoom   0-9, Space, Esc: game keys", 6, kStatusHeight + 4, kDim,
           FontSize::Small);
}

void WindowFrontEnd::drawPanel(Engine& engine) {
    Painter& p = *painter_;
    UiArea area;
    area.bounds = {kPanelX, 8, kWidth - kPanelX - 8, kHeight - 16};
    area.columns = 3;
    area.lineHeight = p.lineHeight(FontSize::Normal);
    panel_ = placeBlocks(collectCanvasBlocks(engine.world()), area,
                         [&p](const std::string& text) { return p.textWidth(text); });
    for (const UiItem& item : panel_) {
        const UiRect& r = item.rect;
        switch (item.kind) {
        case UiItem::Kind::Heading:
            p.text(item.text, r.x, r.y, kHeading, FontSize::Normal, r.w);
            p.line({static_cast<float>(r.x), static_cast<float>(r.y + r.h - 1)},
                   {static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h - 1)}, kHeading);
            break;
        case UiItem::Kind::Text:
            p.text(item.text, r.x + 4, r.y, kText, FontSize::Normal, r.w - 4);
            break;
        case UiItem::Kind::Choice:
            p.text(item.text, r.x + 4, r.y, {170, 210, 250, 255}, FontSize::Normal, r.w - 4);
            break;
        case UiItem::Kind::Bar: {
            p.fillRect(r.x + 4, r.y, r.w - 8, r.h, {60, 60, 70, 255});
            p.fillRect(r.x + 4, r.y, static_cast<int>(std::lround(static_cast<float>(r.w - 8) * item.fill)),
                       r.h, {70, 170, 90, 255});
            p.outlineRect(r.x + 4, r.y, r.w - 8, r.h, {180, 180, 190, 255});
            char label[160];
            std::snprintf(label, sizeof label, "%s %d%%", item.text.c_str(),
                          static_cast<int>(std::lround(item.fill * 100)));
            p.text(label, r.x + 8, r.y + 1, {255, 255, 255, 255}, FontSize::Small, r.w - 16);
            break;
        }
        case UiItem::Kind::Button: {
            const bool down = pressed_ && pressed_.get() == item.button.get();
            const Rgba fill = !item.pressable ? Rgba{55, 55, 60, 255}
                              : down          ? Rgba{90, 130, 200, 255}
                                              : Rgba{60, 90, 140, 255};
            p.fillRect(r.x + 4, r.y, r.w - 8, r.h, fill);
            p.outlineRect(r.x + 4, r.y, r.w - 8, r.h, item.pressable ? Rgba{150, 190, 240, 255} : kDim);
            const int w = std::min(p.textWidth(item.text), r.w - 16);
            p.text(item.text, r.x + (r.w - w) / 2, r.y + (r.h - p.lineHeight()) / 2,
                   item.pressable ? kText : kDim, FontSize::Normal, r.w - 16);
            break;
        }
        }
    }
}

} // namespace paddock
