// Drawing the pictures: small signed-distance painters on an RGBA canvas, with edge smoothing.
#include "platform/backend/sdl2/Pictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>

namespace paddock {
namespace {

// Makes a picture from nothing but its name. The name is lowercased and tested for words in a
// fixed order, and the first match picks the painter; a name that matches nothing gets a checked
// pattern. Shapes are functions giving a distance that is negative inside: min joins two shapes,
// max keeps their overlap, and max with a negated shape cuts that shape out. The painters lay such
// shapes on a canvas from back to front, and the canvas is turned into bytes at the end.
struct Rgb {
    float r, g, b;
};

// Holds four floats per pixel, colour not multiplied by alpha, and starts fully transparent. Each
// paint or fill goes over what is already there, so the order of calls is the order of layers.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w * h) * 4, 0) {}

    // Paints where `distance(x, y)` (coordinates 0..1, y down) is negative, smoothing a pixel wide.
    void paint(Rgb c, const std::function<float(float, float)>& distance, float alpha = 1) {
        const float pixel = 1.0f / static_cast<float>(w_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Distances are taken at the pixel's centre, so a shape symmetric about 0.5 comes
                // out symmetric on the canvas.
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w_);
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h_);
                // A centre right on the edge gets half cover, half a pixel inside gets full cover
                // and half a pixel outside gets none.
                const float cover = std::clamp(0.5f - distance(u, v) / pixel, 0.0f, 1.0f) * alpha;
                if (cover > 0) blend(x, y, c, cover);
            }
    }
    // Covers the whole canvas opaquely. It samples at each pixel's top left corner, so u runs from
    // 0 to just under 1 and a pattern that repeats over 1 does not show its first column twice.
    void fill(const std::function<Rgb(float, float)>& colour) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                blend(x, y,
                      colour(static_cast<float>(x) / static_cast<float>(w_),
                             static_cast<float>(y) / static_cast<float>(h_)),
                      1);
    }
    // Clamps before rounding, as a value outside 0..1 would wrap in a byte; 0.5 becomes 128. The
    // alpha stays separate from the colour here too.
    Picture done(bool tiles) {
        Picture p;
        p.width = w_;
        p.height = h_;
        p.tiles = tiles;
        p.rgba.resize(pixels_.size());
        std::transform(pixels_.begin(), pixels_.end(), p.rgba.begin(), [](float f) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
        });
        return p;
    }

private:
    // Lays colour c over the pixel with cover a. Dividing by the resulting alpha keeps the colour
    // pure: red at half cover on an empty pixel gives full red at alpha 0.5, so smoothed edges do
    // not darken.
    void blend(int x, int y, Rgb c, float a) {
        float* p = &pixels_[static_cast<std::size_t>(y * w_ + x) * 4];
        const float outA = a + p[3] * (1 - a);
        // Nothing covers the pixel, and the divisions below would be by zero.
        if (outA <= 0) return;
        const float keep = p[3] * (1 - a);
        p[0] = (c.r * a + p[0] * keep) / outA;
        p[1] = (c.g * a + p[1] * keep) / outA;
        p[2] = (c.b * a + p[2] * keep) / outA;
        p[3] = outA;
    }
    int w_, h_;
    std::vector<float> pixels_;
};

// Steady value noise that repeats every `period` cells.
float noise(float x, float y, int period, std::uint32_t seed) {
    // The double remainder also wraps negative cells, so with a period of 8 cell -1 becomes 7 and
    // cell 8 becomes 0. That wrap is what lets the noise meet itself at a tile's edges. The result
    // lies in 0..1.
    auto hash = [&](int i, int j) {
        std::uint32_t h = static_cast<std::uint32_t>((i % period + period) % period) * 73856093u ^
                          static_cast<std::uint32_t>((j % period + period) % period) * 19349663u ^ seed;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(i), fy = y - static_cast<float>(j);
    // Easing the fraction makes the slope zero at cell borders, which hides the grid: 0.25 becomes
    // about 0.16, and 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * sx;
    const float b = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * sx;
    return a + (b - a) * sy;
}

// Adds coarse, middle and fine noise. The weights sum to 1, so the result stays in 0..1, and each
// period equals its scale, so the sum repeats over one tile. Keep scale and period equal when
// changing either.
float layered(float u, float v, std::uint32_t seed) {
    return 0.55f * noise(u * 8, v * 8, 8, seed) + 0.3f * noise(u * 16, v * 16, 16, seed + 1) +
           0.15f * noise(u * 32, v * 32, 32, seed + 2);
}

// Gives a at t = 0 and b at t = 1. It does not clamp t, so callers that may leave 0..1 clamp it
// first.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// hx and hy are half sizes. Rounding shrinks the box by the radius and then grows it back, so the
// outer size stays the same. At the centre of a box with half sizes 0.09 and 0.3 and rounding
// 0.03, the parts are -0.06 and -0.27, giving -0.06 - 0.03 = -0.09, the way to the nearest side.
float box(float x, float y, float cx, float cy, float hx, float hy, float round = 0) {
    const float dx = std::abs(x - cx) - hx + round, dy = std::abs(y - cy) - hy + round;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - round;
}
// A convex polygon, corners in order.
float polygon(float x, float y, std::initializer_list<std::array<float, 2>> corners) {
    // The result is the largest distance to any edge's line, so a point is inside only when it is
    // behind every edge. Starting far below zero lets the first edge set the value.
    float worst = -1e9f;
    const std::vector<std::array<float, 2>> c(corners);
    float area = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        area += a[0] * b[1] - b[0] * a[1];
    }
    // The sum above is twice the signed area, and its sign tells which way round the corners run.
    // Flipping by it makes the inside negative for either direction, so callers may list corners
    // both ways.
    const float side = area > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        // Neighbouring corners must differ, because this length divides the distance below.
        const float len = std::hypot(ex, ey);
        worst = std::max(worst, side * ((x - a[0]) * ey - (y - a[1]) * ex) / len);
    }
    return worst;
}
float star(float x, float y, float cx, float cy, float r) {
    const float a = std::atan2(y - cy, x - cx) + 1.5707963f;
    // The added 62.8318 is ten full turns, which keeps fmod's argument positive; 1.2566371 is a
    // fifth of a turn. k swings between -1 and 1 once per fifth, so the outline moves between 0.24
    // r and r; for r = 0.44 that is about 0.11 to 0.44.
    const float k = std::cos(2.5f * std::fmod(a + 62.8318f, 1.2566371f) * 2 - 3.14159f); // five points
    return std::hypot(x - cx, y - cy) - r * (0.62f + 0.38f * k);
}

// The word must be written in lowercase, since the names it is tested against have been
// lowercased.
bool has(const std::string& lower, const char* word) {
    return lower.find(word) != std::string::npos;
}

// The first colour word in this order wins, wherever it stands in the name: "green_blue" gives
// blue.
Rgb namedColour(const std::string& lower, Rgb fallback) {
    if (has(lower, "red")) return {0.9f, 0.2f, 0.2f};
    if (has(lower, "blue")) return {0.2f, 0.45f, 0.95f};
    if (has(lower, "green")) return {0.25f, 0.8f, 0.3f};
    if (has(lower, "yellow")) return {0.98f, 0.85f, 0.2f};
    if (has(lower, "orange")) return {1.0f, 0.55f, 0.1f};
    if (has(lower, "purple")) return {0.6f, 0.3f, 0.85f};
    if (has(lower, "pink")) return {1.0f, 0.5f, 0.75f};
    return fallback;
}

// The layered noise shifts the pattern's value by -0.2 to +0.2 before it picks a shade between
// dark and light. A flat pattern of 0.3 therefore ranges over 0.1 to 0.5, and one beyond 1.2 is
// pure light whatever the noise.
Picture material(Rgb dark, Rgb light, std::uint32_t seed, const std::function<float(float, float)>& pattern) {
    Canvas c(128, 128);
    c.fill([&](float u, float v) {
        return mix(dark, light, std::clamp(pattern(u, v) + 0.4f * layered(u, v, seed) - 0.2f, 0.0f, 1.0f));
    });
    return c.done(true);
}

// Runs the painter on an empty square canvas; whatever it leaves unpainted stays transparent.
Picture icon(const std::function<void(Canvas&)>& draw) {
    Canvas c(96, 96);
    draw(c);
    return c.done(false);
}

const Rgb kWhite{1, 1, 1};
const Rgb kShadow{0.1f, 0.1f, 0.12f};

} // namespace

// The order of the tests is part of the result, because they look for words anywhere in the name.
// A narrower word has to come before a wider one it contains: "wetsand" before "sand", "roadline"
// before "road". Check a new word against the tests above and below it.
Picture drawPicture(const std::string& name) {
    std::string n = name;
    // tolower needs a value that fits an unsigned char, so the parameter type keeps bytes above
    // 127 valid.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // Taken from the lowercased name, so names differing only in case share their level or
    // fallback picture.
    const std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string>{}(n));

    // Materials.
    if (has(n, "grass") || has(n, "meadow"))
        return material({0.22f, 0.45f, 0.16f}, {0.45f, 0.7f, 0.25f}, 7, [](float u, float v) {
            // 37 and 11 are whole numbers of waves across and down, so the stripes meet at the
            // tile's edges. The noise varies their strength from place to place.
            return 0.5f + 0.3f * std::sin((u * 37 + v * 11) * 6.283f) * noise(u * 32, v * 32, 32, 3);
        });
    // Hazards: wet sand, dark and glossy with standing water in the ripples; a road's asphalt; the
    // road's dashed centre line (one metre of white every two, along the picture's height).
    if (has(n, "wetsand") || has(n, "quicksand")) {
        Canvas c(128, 128);
        c.fill([](float u, float v) {
            // Twelve ripples run down the tile, bent sideways by the noise.
            const float ripple =
                0.5f + 0.5f * std::sin((v * 6 + 0.8f * noise(u * 4, v * 4, 4, 9)) * 6.283f * 2);
            const Rgb sand =
                mix({0.24f, 0.19f, 0.12f}, {0.46f, 0.38f, 0.25f},
                    std::clamp(0.3f + 0.4f * ripple + 0.4f * (layered(u, v, 31) - 0.5f), 0.0f, 1.0f));
            // Standing water in the hollows: grey-blue, with a light glint at its edge.
            const float wet = noise(u * 8, v * 8, 8, 41);
            // The water fades in from nothing at 0.62 so that puddles have soft rims: 0.67 mixes
            // in 0.4 of it, and from about 0.73 on it stays at 0.85.
            if (wet > 0.62f) return mix(sand, {0.42f, 0.5f, 0.55f}, std::min((wet - 0.62f) * 8, 0.85f));
            return sand;
        });
        return c.done(true);
    }
    if (has(n, "roadline")) {
        Canvas c(16, 64);
        // Only the upper half is painted and the lower half stays transparent, which makes the gap
        // between dashes when the picture repeats.
        c.paint({0.95f, 0.95f, 0.9f}, [](float, float y) { return y - 0.5f; });
        return c.done(true);
    }
    if (has(n, "road") || has(n, "asphalt") || has(n, "tarmac"))
        return material({0.16f, 0.16f, 0.18f}, {0.36f, 0.36f, 0.38f}, 37, [](float u, float v) {
            return 0.35f + 0.5f * (noise(u * 64, v * 64, 64, 43) - 0.5f);
        });
    // The pattern is flat, so all the variation comes from the noise that material() adds.
    if (has(n, "dirt") || has(n, "path") || has(n, "sand") || has(n, "mud"))
        return material({0.42f, 0.3f, 0.18f}, {0.68f, 0.54f, 0.36f}, 11, [](float, float) { return 0.3f; });
    if (has(n, "wood") || has(n, "fence") || has(n, "plank") || has(n, "barn"))
        return material({0.4f, 0.23f, 0.12f}, {0.66f, 0.43f, 0.24f}, 13, [](float u, float v) {
            // Four waves of grain bent by noise. The subtracted 0.6 darkens the first 4% of each
            // quarter, drawing the gap between boards.
            return 0.5f + 0.35f * std::sin(u * 6.283f * 4 + 3 * noise(u * 4, v * 16, 16, 5)) -
                   (std::fmod(u * 4, 1.0f) < 0.04f ? 0.6f : 0.0f);
        });
    // A name that also holds "icon" is left to the later tests.
    if (has(n, "water") && !has(n, "icon"))
        return material({0.1f, 0.35f, 0.65f}, {0.45f, 0.75f, 0.95f}, 17, [](float u, float v) {
            return 0.4f + 0.3f * std::sin((u + 0.3f * std::sin(v * 6.283f * 2)) * 6.283f * 5);
        });
    if (has(n, "hay") || has(n, "straw"))
        return material({0.72f, 0.58f, 0.2f}, {0.98f, 0.88f, 0.45f}, 19, [](float u, float v) {
            // The value changes much faster with v than with u, so the strands lie nearly along
            // the picture's width.
            return 0.5f + 0.4f * std::sin((u * 3 + v * 40 + 4 * noise(u * 8, v * 8, 8, 2)) * 3.0f);
        });
    if (has(n, "brick") || has(n, "wall"))
        return material({0.55f, 0.22f, 0.16f}, {0.78f, 0.4f, 0.3f}, 23, [](float u, float v) {
            const float row = std::floor(v * 8);
            // Four bricks to a row, with odd rows shifted by half a brick. At u = 0, v = 0.2 the
            // row is 1 and x is 0.5, the middle of a brick.
            const float x = std::fmod(u * 4 + (std::fmod(row, 2.0f) * 0.5f), 1.0f);
            const bool mortar = std::fmod(v * 8, 1.0f) < 0.1f || x < 0.05f;
            // 1.6 stays above 1 even after the noise takes off up to 0.2, so the mortar is an even
            // light shade while the bricks vary.
            return mortar ? 1.6f : 0.3f;
        });
    if (has(n, "roof") || has(n, "tile"))
        return material({0.45f, 0.12f, 0.1f}, {0.75f, 0.25f, 0.18f}, 29, [](float u, float v) {
            // Each of the eight rows darkens from 0.6 to 0.1 and then jumps back, and that jump
            // reads as the edge of one row lying over the next. The sine makes the edges wavy.
            return 0.6f - 0.5f * std::fmod(v * 8 + 0.3f * std::sin(u * 6.283f * 8), 1.0f);
        });

    // The game's icon: a horseshoe on green.
    if (n == "icon" || has(n, "game_icon") || has(n, "appicon"))
        return icon([](Canvas& c) {
            c.paint({0.25f, 0.6f, 0.3f},
                    [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.48f, 0.48f, 0.18f); });
            c.paint({0.85f, 0.85f, 0.9f}, [](float x, float y) {
                // The absolute value of a circle's distance is zero on its line, so subtracting
                // 0.08 gives a band that wide to either side: here from radius 0.18 to 0.34. The
                // other rings below are made the same way.
                const float ring = std::abs(circle(x, y, 0.5f, 0.55f, 0.26f)) - 0.08f;
                return std::max(ring, 0.42f - y); // open at the top, as a horseshoe hangs
            });
        });

    // A warning sign: a black-edged yellow board with a black triangle and an exclamation mark, wholly
    // opaque so it stands as a solid board.
    if (has(n, "warning") || has(n, "danger"))
        return icon([](Canvas& c) {
            // This box fills the canvas. The outermost pixel centres lie half a pixel inside it,
            // which is just enough for full cover, so no edge pixel is left see-through.
            c.paint({0.1f, 0.1f, 0.1f}, [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.5f, 0.5f); });
            c.paint({1.0f, 0.8f, 0.1f},
                    [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.44f, 0.44f, 0.06f); });
            c.paint({0.1f, 0.1f, 0.1f}, [](float x, float y) {
                const float outer = polygon(x, y, {{0.5f, 0.14f}, {0.87f, 0.82f}, {0.13f, 0.82f}});
                const float inner = polygon(x, y, {{0.5f, 0.27f}, {0.77f, 0.75f}, {0.23f, 0.75f}});
                // Cuts the smaller triangle out of the larger one, leaving a black band with
                // yellow inside.
                return std::max(outer, -inner);
            });
            c.paint({0.1f, 0.1f, 0.1f},
                    [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.035f, 0.12f, 0.03f); });
            c.paint({0.1f, 0.1f, 0.1f}, [](float x, float y) { return circle(x, y, 0.5f, 0.68f, 0.04f); });
        });

    // Icons that use the tint take a colour from the name and are nearly white without one.
    const Rgb tint = namedColour(n, {0.98f, 0.98f, 0.98f});
    if (has(n, "lock"))
        return icon([](Canvas& c) {
            // The shackle is a whole ring; the body is painted after it and hides its lower part.
            c.paint({0.85f, 0.85f, 0.9f},
                    [](float x, float y) { return std::abs(circle(x, y, 0.5f, 0.4f, 0.18f)) - 0.05f; });
            c.paint({0.95f, 0.75f, 0.2f},
                    [](float x, float y) { return box(x, y, 0.5f, 0.62f, 0.28f, 0.22f, 0.05f); });
            c.paint(kShadow, [](float x, float y) { return circle(x, y, 0.5f, 0.6f, 0.06f); });
        });
    if (has(n, "pause"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                return std::min(box(x, y, 0.36f, 0.5f, 0.09f, 0.3f, 0.03f),
                                box(x, y, 0.64f, 0.5f, 0.09f, 0.3f, 0.03f));
            });
        });
    if (has(n, "play") || has(n, "start") || has(n, "resume"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                // Subtracting 0.02 moves every side outwards by that much, making the triangle
                // slightly larger.
                return polygon(x, y, {{0.32f, 0.2f}, {0.8f, 0.5f}, {0.32f, 0.8f}}) - 0.02f;
            });
        });
    if (has(n, "home") || has(n, "menu") || has(n, "house"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                return std::min(polygon(x, y, {{0.5f, 0.15f}, {0.88f, 0.5f}, {0.12f, 0.5f}}),
                                box(x, y, 0.5f, 0.65f, 0.26f, 0.2f));
            });
            // The door is painted after the house, and its foot at 0.85 meets the bottom of the
            // walls.
            c.paint(kShadow, [](float x, float y) { return box(x, y, 0.5f, 0.73f, 0.07f, 0.12f); });
        });
    if (has(n, "retry") || has(n, "again") || has(n, "reload"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                const float ring = std::abs(circle(x, y, 0.5f, 0.5f, 0.27f)) - 0.07f;
                // Cuts a wedge out of the ring at the upper right, where the arrowhead painted
                // next sits at the end of the gap.
                return std::max(ring, -polygon(x, y, {{0.5f, 0.5f}, {0.95f, 0.1f}, {0.95f, 0.5f}}));
            });
            c.paint(tint, [](float x, float y) {
                return polygon(x, y, {{0.68f, 0.12f}, {0.9f, 0.32f}, {0.62f, 0.4f}});
            });
        });
    // Tested before "arrow", so "back_arrow" does not get the forward icon.
    if (has(n, "back"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                return std::min(polygon(x, y, {{0.8f, 0.2f}, {0.5f, 0.5f}, {0.8f, 0.8f}, {0.7f, 0.5f}}),
                                polygon(x, y, {{0.52f, 0.2f}, {0.22f, 0.5f}, {0.52f, 0.8f}, {0.42f, 0.5f}}));
            });
        });
    if (has(n, "next") || has(n, "arrow") || has(n, "forward"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                return std::min(polygon(x, y, {{0.2f, 0.2f}, {0.5f, 0.5f}, {0.2f, 0.8f}, {0.3f, 0.5f}}),
                                polygon(x, y, {{0.48f, 0.2f}, {0.78f, 0.5f}, {0.48f, 0.8f}, {0.58f, 0.5f}}));
            });
        });
    if (has(n, "close") || has(n, "exit") || has(n, "cancel"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                // a and b are the distances from the two diagonals through the centre; 1.414 turns
                // the differences into true distances.
                const float a = std::abs((x - 0.5f) - (y - 0.5f)) / 1.414f,
                            b = std::abs((x - 0.5f) + (y - 0.5f)) / 1.414f;
                // The nearer diagonal gives a cross with arms 0.14 thick, and the box cuts them
                // off at 0.3 from the centre.
                return std::max(std::min(a, b) - 0.07f, box(x, y, 0.5f, 0.5f, 0.3f, 0.3f));
            });
        });
    if (has(n, "coin") || has(n, "gold"))
        return icon([](Canvas& c) {
            c.paint({0.8f, 0.55f, 0.1f}, [](float x, float y) { return circle(x, y, 0.5f, 0.5f, 0.42f); });
            // The smaller disc leaves a darker rim 0.09 wide from the one below.
            c.paint({1.0f, 0.85f, 0.25f}, [](float x, float y) { return circle(x, y, 0.5f, 0.5f, 0.33f); });
            c.paint({0.8f, 0.55f, 0.1f}, [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.06f, 0.2f); });
        });
    if (has(n, "drink"))
        return icon([](Canvas& c) {
            c.paint({0.35f, 0.7f, 1.0f}, [](float x, float y) {
                return std::min(circle(x, y, 0.5f, 0.62f, 0.22f),
                                polygon(x, y, {{0.5f, 0.12f}, {0.7f, 0.55f}, {0.3f, 0.55f}}));
            });
        });
    if (has(n, "eat") || has(n, "food") || has(n, "apple") || has(n, "carrot"))
        return icon([](Canvas& c) {
            c.paint({1.0f, 0.5f, 0.1f}, [](float x, float y) {
                return polygon(x, y, {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.5f, 0.9f}});
            });
            c.paint({0.3f, 0.75f, 0.25f}, [](float x, float y) {
                return std::min(circle(x, y, 0.42f, 0.2f, 0.09f), circle(x, y, 0.58f, 0.2f, 0.09f));
            });
        });
    if (has(n, "sprint") || has(n, "run") || has(n, "speed"))
        return icon([tint](Canvas& c) {
            c.paint(tint, [](float x, float y) {
                // Two triangles, one pointing up and one down, overlap between 0.44 and 0.56 to
                // form a lightning bolt.
                return std::min(polygon(x, y, {{0.6f, 0.06f}, {0.25f, 0.56f}, {0.56f, 0.56f}}),
                                polygon(x, y, {{0.44f, 0.44f}, {0.76f, 0.44f}, {0.4f, 0.94f}}));
            });
        });

    // The dance's steps: a fat arrow pointing the step's way.
    if (has(n, "dance_")) {
        // A name with none of the three words counts as up.
        const int turns = has(n, "right") ? 0 : has(n, "down") ? 1 : has(n, "left") ? 2 : 3; // y grows down
        return icon([turns](Canvas& c) {
            c.paint({0.98f, 0.85f, 0.3f}, [turns](float x, float y) {
                // The arrow below is drawn pointing right, so the point is turned instead of the
                // shape. For "down" one turn takes (0.5, 0.88) to (0.88, 0.5), the arrow's tip, so
                // the tip appears at the bottom.
                for (int k = 0; k < turns; ++k) { // turn the point back a quarter per step
                    const float px = x;
                    x = y;
                    y = 1 - px;
                }
                return std::min(polygon(x, y, {{0.5f, 0.15f}, {0.88f, 0.5f}, {0.5f, 0.85f}}),
                                box(x, y, 0.32f, 0.5f, 0.2f, 0.13f));
            });
        });
    }
    // The foal's exercises, each a small figure of its movement.
    if (has(n, "exercise_") || has(n, "tap") || has(n, "pump"))
        return icon([n](Canvas& c) {
            const Rgb ink{0.98f, 0.98f, 0.98f};
            if (has(n, "situps"))
                c.paint(ink, [](float x, float y) {
                    // The list form of min joins more than two shapes: the floor bar, the head and
                    // the leaning back.
                    return std::min(
                        {box(x, y, 0.5f, 0.75f, 0.32f, 0.06f), circle(x, y, 0.3f, 0.3f, 0.1f),
                         polygon(x, y, {{0.3f, 0.4f}, {0.4f, 0.38f}, {0.55f, 0.72f}, {0.45f, 0.74f}})});
                });
            else if (has(n, "pushups"))
                c.paint(ink, [](float x, float y) {
                    return std::min({box(x, y, 0.5f, 0.55f, 0.3f, 0.06f), circle(x, y, 0.82f, 0.45f, 0.09f),
                                     box(x, y, 0.72f, 0.68f, 0.04f, 0.13f),
                                     box(x, y, 0.24f, 0.68f, 0.04f, 0.13f)});
                });
            else if (has(n, "circles"))
                c.paint(ink, [](float x, float y) {
                    const float ring = std::abs(circle(x, y, 0.5f, 0.5f, 0.3f)) - 0.06f;
                    return std::min(ring, polygon(x, y, {{0.72f, 0.2f}, {0.9f, 0.38f}, {0.66f, 0.42f}}));
                });
            else if (has(n, "belly"))
                c.paint(ink, [](float x, float y) {
                    return std::min(circle(x, y, 0.5f, 0.55f, 0.28f), box(x, y, 0.5f, 0.22f, 0.04f, 0.1f));
                });
            else // the pump's tap: a drop over a spout
                c.paint({0.45f, 0.8f, 1.0f}, [](float x, float y) {
                    return std::min({circle(x, y, 0.5f, 0.66f, 0.18f),
                                     polygon(x, y, {{0.5f, 0.25f}, {0.66f, 0.6f}, {0.34f, 0.6f}}),
                                     box(x, y, 0.35f, 0.14f, 0.25f, 0.05f)});
                });
        });

    // A colour answer's swatch: a white ring on the button's own colour.
    if (has(n, "colour_") || has(n, "color_"))
        return icon([](Canvas& c) {
            c.paint(kWhite,
                    [](float x, float y) { return std::abs(circle(x, y, 0.5f, 0.5f, 0.3f)) - 0.06f; });
        });

    // The quiz's shapes, in the colour the name gives; a board's shape ("shape_...") is white, for the
    // colour of its Image to paint it as it is asked.
    const Rgb shapeColour = namedColour(n, n.starts_with("shape_") ? kWhite : Rgb{0.95f, 0.6f, 0.2f});
    // "blue_circle" is blue, "shape_circle" white and plain "circle" orange.
    if (has(n, "circle") || has(n, "round"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) { return circle(x, y, 0.5f, 0.5f, 0.4f); });
        });
    if (has(n, "square") || has(n, "cube"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.36f, 0.36f, 0.03f); });
        });
    if (has(n, "rect"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) { return box(x, y, 0.5f, 0.5f, 0.42f, 0.26f, 0.03f); });
        });
    if (has(n, "pentagon"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) {
                return polygon(x, y,
                               {{0.5f, 0.08f}, {0.9f, 0.37f}, {0.75f, 0.84f}, {0.25f, 0.84f}, {0.1f, 0.37f}});
            });
        });
    if (has(n, "hexagon"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) {
                return polygon(
                    x, y,
                    {{0.9f, 0.5f}, {0.7f, 0.85f}, {0.3f, 0.85f}, {0.1f, 0.5f}, {0.3f, 0.15f}, {0.7f, 0.15f}});
            });
        });
    if (has(n, "triangle"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) {
                return polygon(x, y, {{0.5f, 0.1f}, {0.9f, 0.85f}, {0.1f, 0.85f}});
            });
        });
    if (has(n, "star"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) { return star(x, y, 0.5f, 0.52f, 0.44f); });
        });
    if (has(n, "heart"))
        return icon([shapeColour](Canvas& c) {
            c.paint(shapeColour, [](float x, float y) {
                // Two round lobes joined to a triangle that narrows to the tip at the bottom.
                return std::min({circle(x, y, 0.33f, 0.38f, 0.2f), circle(x, y, 0.67f, 0.38f, 0.2f),
                                 polygon(x, y, {{0.15f, 0.45f}, {0.85f, 0.45f}, {0.5f, 0.88f}})});
            });
        });

    // Level pictures: a landscape in the level's own colours.
    if (has(n, "level") || has(n, "lvl") || has(n, "map")) {
        // One number in 0..1 from the name sets the sky, the hills and the sun's place. A
        // remainder of 90 gives 0.25: the sky a quarter of the way to orange and the sun at x =
        // 0.35.
        const float hue = static_cast<float>(seed % 360) / 360.0f;
        Canvas c(192, 128);
        const Rgb sky = mix({0.45f, 0.7f, 0.95f}, {0.95f, 0.65f, 0.45f}, hue);
        c.fill([sky](float, float v) { return mix(sky, kWhite, v * 0.6f); });
        c.paint({1.0f, 0.9f, 0.4f},
                [hue](float x, float y) { return circle(x, y, 0.2f + 0.6f * hue, 0.25f, 0.1f); });
        // Height of the wave minus y is negative below the line, so everything under it is filled.
        // The nearer hill comes next and covers this one's foot.
        c.paint(mix({0.3f, 0.6f, 0.25f}, {0.5f, 0.45f, 0.2f}, hue),
                [](float x, float y) { return 0.62f + 0.08f * std::sin(x * 9) - y; });
        c.paint(mix({0.2f, 0.45f, 0.18f}, {0.35f, 0.5f, 0.15f}, hue),
                [](float x, float y) { return 0.78f + 0.05f * std::sin(x * 14 + 2) - y; });
        c.paint({0.5f, 0.3f, 0.15f}, [](float x, float y) { return box(x, y, 0.7f, 0.62f, 0.1f, 0.07f); });
        c.paint({0.7f, 0.2f, 0.15f}, [](float x, float y) {
            return polygon(x, y, {{0.58f, 0.55f}, {0.82f, 0.55f}, {0.7f, 0.45f}});
        });
        return c.done(false);
    }

    // Anything else: a steady two-tone pattern from the name.
    const Rgb a{0.3f + static_cast<float>(seed % 50) / 100.0f,
                0.3f + static_cast<float>((seed >> 8) % 50) / 100.0f,
                0.3f + static_cast<float>((seed >> 16) % 50) / 100.0f};
    // The noise moves the squares to 0.6..1 and 0..0.4, so the two tones never overlap. Eight
    // squares each way is an even count, so the checks carry on across the tile's edges.
    return material(a, mix(a, kWhite, 0.5f), seed, [](float u, float v) {
        return (static_cast<int>(std::floor(u * 8)) + static_cast<int>(std::floor(v * 8))) % 2 ? 0.8f : 0.2f;
    });
}

} // namespace paddock
