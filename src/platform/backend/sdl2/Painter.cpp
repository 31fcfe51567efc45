// SDL2 and SDL2_ttf drawing for the window front end.
#include "platform/backend/sdl2/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace paddock {
namespace {

// Draws shapes and text through an SDL renderer that the caller provides. Shapes go straight to
// the renderer, while text is rendered once into a texture and kept in cache_, which rendered
// fills, text draws from and endFrame prunes. The caller must keep the renderer and SDL_ttf alive
// until the Painter is destroyed, because the destructor still frees textures and fonts.
constexpr int kNormalPoints = 15;
constexpr int kSmallPoints = 12;

SDL_Color sdlColour(Rgba c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

std::uint32_t packed(Rgba c, FontSize size) {
    return (std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a) ^
           (size == FontSize::Small ? 1u : 0u);
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& fontFile) : renderer_(renderer) {
    normal_ = TTF_OpenFont(fontFile.c_str(), kNormalPoints);
    small_ = TTF_OpenFont(fontFile.c_str(), kSmallPoints);
    if (!normal_ || !small_) {
        // The message is copied before the fonts are closed, as later calls may change it. The
        // destructor does not run when a constructor throws, so whichever font did open is closed
        // here.
        const std::string why = TTF_GetError();
        if (normal_) TTF_CloseFont(normal_);
        if (small_) TTF_CloseFont(small_);
        throw std::runtime_error("cannot open the font " + fontFile + ": " + why);
    }
    // Without blend mode the alpha of rectangles, lines and polygons would be ignored.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [key, cached] : cache_)
        SDL_DestroyTexture(cached.texture);
    TTF_CloseFont(normal_);
    TTF_CloseFont(small_);
}

void Painter::clear(Rgba c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Painter::fillRect(int x, int y, int w, int h, Rgba c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::outlineRect(int x, int y, int w, int h, Rgba c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect r{x, y, w, h};
    SDL_RenderDrawRect(renderer_, &r);
}

void Painter::line(Point2 a, Point2 b, Rgba c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
}

void Painter::fillPolygon(const std::vector<Point2>& points, Rgba c) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const Point2& p : points)
        vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, sdlColour(c), SDL_FPoint{0, 0}});
    std::vector<int> indices; // a fan from the first corner
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. A fan like this covers the right
    // area only for a convex outline.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::outlinePolygon(const std::vector<Point2>& points, Rgba c, bool dashed) {
    constexpr float kDash = 6.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point2 a = points[i];
        // The modulo joins the last corner back to the first.
        const Point2 b = points[(i + 1) % points.size()];
        if (!dashed) {
            line(a, b, c);
            continue;
        }
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Dashes and gaps are both 6 long and start afresh on each edge: an edge of 15 gets dashes
        // at 0 to 6 and 12 to 15. An edge of length zero skips the loop, so the divisions by
        // length are never reached with zero.
        for (float s = 0; s < length; s += 2 * kDash) {
            const float e = std::min(s + kDash, length);
            line({a.x + (b.x - a.x) * s / length, a.y + (b.y - a.y) * s / length},
                 {a.x + (b.x - a.x) * e / length, a.y + (b.y - a.y) * e / length}, c);
        }
    }
}

// Returns the cache entry for this text, making it on first use, or nullptr for empty text or a
// failed render. The pointer stays good while other texts are added, since map insertions do not
// move entries, but endFrame may free it. Failures are not cached, so the next draw tries again.
Painter::CachedText* Painter::rendered(const std::string& text, Rgba colour, FontSize size) {
    if (text.empty()) return nullptr;
    const CacheKey key{text, packed(colour, size)};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font(size), text.c_str(), sdlColour(colour));
        if (!surface) return nullptr;
        CachedText cached;
        cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        cached.w = surface->w;
        cached.h = surface->h;
        SDL_FreeSurface(surface);
        if (!cached.texture) return nullptr;
        it = cache_.emplace(key, cached).first;
    }
    // Set on cache hits as well, or endFrame would free a text that is still on screen.
    it->second.used = true;
    return &it->second;
}

void Painter::text(const std::string& text, int x, int y, Rgba colour, FontSize size, int maxWidth) {
    CachedText* t = rendered(text, colour, size);
    if (!t) return;
    // Source and target share the width, so a long text is cut off at the right and not squeezed.
    const int w = maxWidth > 0 ? std::min(t->w, maxWidth) : t->w;
    const SDL_Rect source{0, 0, w, t->h};
    const SDL_Rect target{x, y, w, t->h};
    SDL_RenderCopy(renderer_, t->texture, &source, &target);
}

// Measures with the font alone and leaves the cache untouched; a failed measurement counts as 0.
int Painter::textWidth(const std::string& text, FontSize size) const {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font(size), text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int Painter::lineHeight(FontSize size) const {
    return TTF_FontLineSkip(font(size));
}

void Painter::setClip(int x, int y, int w, int h) {
    const SDL_Rect r{x, y, w, h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::clearClip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Frees the entries whose mark is unset and clears the mark on the rest, so a text goes at the end
// of the first frame that does not draw it. It must run once per frame: a second call in a row
// would empty the cache.
void Painter::endFrame() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace paddock
