// Draws the game's icon and writes it as a PNG: a golden horseshoe in front of a paddock fence, grass
// and sky, on a rounded square. Usage: make_icon SIZE FILE. Needs nothing but the standard library; the
// PNG's image data is stored in uncompressed deflate blocks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The image is described as a function of position: a point in a unit square, y growing downward,
// maps to a colour, so the same picture can be rendered at any accepted size. The shape tests
// answer whether a point lies in a shape, sample() layers them, and draw() averages a grid of
// samples into each RGBA pixel. png() then prefixes each row with a filter byte, wraps the rows in
// a zlib stream and frames everything as checksummed chunks. main() checks the arguments before
// any drawing and writes the finished bytes in one go.
struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
};

// Measures how far the point lies beyond an inner square running from 0.21 to 0.79, which rounds
// only the corners. At (0.05, 0.5) dx is 0.16 and dy is 0, so the point is inside; at (0.05, 0.05)
// both are 0.16, and 0.0512 exceeds 0.18 squared, 0.0324, so it is outside.
bool insideRoundedSquare(double x, double y) {
    constexpr double margin = 0.03, radius = 0.18;
    const double lo = margin + radius, hi = 1 - margin - radius;
    const double dx = x < lo ? lo - x : (x > hi ? x - hi : 0);
    const double dy = y < lo ? lo - y : (y > hi ? y - hi : 0);
    return x >= margin && x <= 1 - margin && y >= margin && y <= 1 - margin &&
           dx * dx + dy * dy <= radius * radius;
}

// The horseshoe: a thick ring open at the bottom, with nail holes along its middle.
bool insideHorseshoe(double x, double y, bool& nailHole) {
    constexpr double cx = 0.5, cy = 0.5, outer = 0.27, inner = 0.16, gapDegrees = 38;
    const double dx = x - cx, dy = y - cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < inner || r > outer) return false;
    // Taking the absolute value of dx folds left onto right, so one angle from 0 to 180 serves
    // both sides and the opening spans 38 degrees each way from the bottom.
    const double fromDown = std::atan2(std::abs(dx), dy) * 180 / std::numbers::pi; // 0 straight down
    if (fromDown < gapDegrees) return false;
    // Written only once the point is known to be on the ring; on a false return the caller's value
    // is left untouched.
    nailHole = false;
    const double middle = (outer + inner) / 2;
    for (double degrees : {60.0, 90.0, 120.0, 150.0}) {
        for (double side : {-1.0, 1.0}) {
            const double a = degrees * std::numbers::pi / 180;
            // Holes are mirrored about the vertical axis at radius 0.215: 90 degrees gives centres
            // at x 0.285 and 0.715, both at y 0.5.
            const double hx = cx + side * middle * std::sin(a), hy = cy + middle * std::cos(a);
            if ((x - hx) * (x - hx) + (y - hy) * (y - hy) < 0.018 * 0.018) nailHole = true;
        }
    }
    return true;
}

bool insideFence(double x, double y) {
    for (double rail : {0.50, 0.62})
        if (y > rail && y < rail + 0.045) return true;
    for (double post : {0.12, 0.5, 0.88})
        if (std::abs(x - post) < 0.03 && y > 0.44 && y < 0.78) return true;
    return false;
}

// Later layers replace earlier ones, so the order is background, fence, horseshoe. Points outside
// the rounded square return alpha 0.
Colour sample(double x, double y) {
    if (!insideRoundedSquare(x, y)) return {};
    const double horizon = 0.58;
    Colour c = y < horizon ? Colour{0.45 + 0.3 * y, 0.70 + 0.2 * y, 0.95, 1}
                           : Colour{0.28, 0.62 - 0.2 * (y - horizon), 0.22, 1};
    if (insideFence(x, y)) c = {0.93, 0.90, 0.84, 1};
    bool hole = false;
    if (insideHorseshoe(x, y, hole))
        c = hole ? Colour{0.35, 0.24, 0.08, 1} : Colour{0.96, 0.74 - 0.25 * y, 0.20, 1};
    return c;
}

std::vector<std::uint8_t> draw(int size) {
    constexpr int sub = 4; // samples a side for smooth edges
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Colour sum;
            for (int sy = 0; sy < sub; ++sy) {
                for (int sx = 0; sx < sub; ++sx) {
                    const Colour c = sample((px + (sx + 0.5) / sub) / size, (py + (sy + 0.5) / sub) / size);
                    // Colour is weighted by alpha and later divided by the alpha sum, so
                    // transparent samples don't darken the edges. With 4 of 16 samples inside, the
                    // pixel keeps their average colour and gets alpha 0.25, stored as 64.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const double a = sum.a / (sub * sub);
            auto byte = [](double v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            p[0] = byte(sum.a > 0 ? sum.r / sum.a : 0);
            p[1] = byte(sum.a > 0 ? sum.g / sum.a : 0);
            p[2] = byte(sum.a > 0 ? sum.b / sum.a : 0);
            p[3] = byte(a);
        }
    }
    return rgba;
}

// The inversions on entry and exit cancel between calls, so passing a previous result as crc
// continues the checksum over further data.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the body alone, while the CRC covers type and body, hence the joined copy.
// type must have at least four characters.
void chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& body) {
    putBigEndian(png, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    putBigEndian(png, crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // Runs at least once, so even empty input gets the final block that deflate requires.
    do {
        // A stored block's length field has 16 bits. A 128-pixel icon has 128 * 513 = 65664 raw
        // bytes, giving blocks of 65535 and 129.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // checksum at the end.
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes; reducing at every step keeps both sums below 65521, so b
    // fits the upper 16 bits.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(z, (b << 16) | a);
    return z;
}

// rgba must hold size * size * 4 bytes, row by row from the top, because the row copies index it
// unchecked.
std::vector<std::uint8_t> png(int size, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(size));
    putBigEndian(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    std::vector<std::uint8_t> rows;
    const std::size_t stride = static_cast<std::size_t>(size) * 4;
    for (int y = 0; y < size; ++y) {
        rows.push_back(0); // no filter on this row
        rows.insert(rows.end(), rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                    rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
    chunk(out, "IDAT", zlibStored(rows));
    chunk(out, "IEND", {});
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon SIZE FILE\n");
        return 2;
    }
    // atoi gives 0 for text that doesn't start with a number, which the range check then rejects.
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "make_icon: SIZE must be 16 to 1024, found \"%s\"\n", argv[1]);
        return 2;
    }
    const std::vector<std::uint8_t> bytes = png(size, draw(size));
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test catches that too.
    if (!file) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
