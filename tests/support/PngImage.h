// Reading the window's PNG screenshots in tests: 8-bit RGB or RGBA, not interlaced, which is what the
// window writes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace paddock::test {

struct Rgb8 {
    int r = 0, g = 0, b = 0;
};

class PngImage {
public:
    // Throws std::runtime_error for an unreadable or unsupported file.
    static PngImage load(const std::filesystem::path& file);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb8 at(int x, int y) const;
    // How many pixels of the rectangle match.
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
                if (pred(at(x, y))) ++n;
        return n;
    }

private:
    int width_ = 0, height_ = 0, channels_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace paddock::test
