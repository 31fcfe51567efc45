// Drawing primitives for the window: filled and outlined rectangles and polygons, dashed outlines, and
// text in two sizes of one TrueType font, with rendered texts cached between frames. Owns the fonts; the
// renderer belongs to the window. Only this folder includes SDL headers, so SDL types are declared here.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace paddock {

struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Point2 {
    float x = 0, y = 0;
};

enum class FontSize { Normal, Small };

class Painter {
public:
    // Throws std::runtime_error when the font cannot be opened.
    Painter(SDL_Renderer* renderer, const std::string& fontFile);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void clear(Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
    void outlineRect(int x, int y, int w, int h, Rgba colour);
    void line(Point2 a, Point2 b, Rgba colour);
    // A convex polygon, filled (alpha blended) or outlined.
    void fillPolygon(const std::vector<Point2>& points, Rgba colour);
    void outlinePolygon(const std::vector<Point2>& points, Rgba colour, bool dashed = false);
    // Draws `text` with its top left at x, y, clipped to `maxWidth` pixels when that is positive.
    void text(const std::string& text, int x, int y, Rgba colour, FontSize size = FontSize::Normal,
              int maxWidth = 0);
    int textWidth(const std::string& text, FontSize size = FontSize::Normal) const;
    int lineHeight(FontSize size = FontSize::Normal) const;
    void setClip(int x, int y, int w, int h);
    void clearClip();
    // After presenting: cached texts not drawn this frame are freed.
    void endFrame();

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool used = false;
    };
    using CacheKey = std::pair<std::string, std::uint32_t>;
    TTF_Font* font(FontSize size) const { return size == FontSize::Small ? small_ : normal_; }
    CachedText* rendered(const std::string& text, Rgba colour, FontSize size);

    SDL_Renderer* renderer_;
    TTF_Font* normal_ = nullptr;
    TTF_Font* small_ = nullptr;
    std::map<CacheKey, CachedText> cache_;
};

} // namespace paddock
