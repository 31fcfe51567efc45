// A small PNG reader: chunks, zlib inflate of the image data, and the five row filters.
#include "support/PngImage.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace paddock::test {
namespace {

// Decodes a PNG into a flat array of 8-bit samples and looks up single pixels in it. The loader
// walks the chunks, takes the size and channel count from IHDR, joins the IDAT payloads, inflates
// them in one call and then undoes the row filters into pixels_. Pixel lookup relies on the layout
// this leaves: rows top to bottom, without padding or filter bytes.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever of left (a), above (b) and upper left (c) lies closest to a + b - c. Ties go to
// a, then b, and that order must match the encoder's. With a=10, b=20, c=12 the estimate is 18,
// the distances are 8, 2 and 6, so b is returned.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

PngImage PngImage::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // A file that could not be opened yields no bytes, so it is rejected here too.
    if (bytes.size() < 8 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G')
        throw std::runtime_error(file.string() + ": not a PNG file");
    PngImage img;
    std::vector<std::uint8_t> packed;
    // Chunks start after the 8-byte signature. Each has 12 bytes around its payload: length, type
    // and a trailing CRC.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = be32(&bytes[at]);
        const std::string type(bytes.begin() + static_cast<long>(at) + 4,
                               bytes.begin() + static_cast<long>(at) + 8);
        const std::uint8_t* data = &bytes[at + 8];
        if (type == "IHDR") {
            img.width_ = static_cast<int>(be32(data));
            img.height_ = static_cast<int>(be32(data + 4));
            if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0)
                throw std::runtime_error(file.string() + ": only 8-bit RGB or RGBA without interlace");
            img.channels_ = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the pieces are joined
            // before inflating.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    const std::size_t stride = static_cast<std::size_t>(img.width_) * static_cast<std::size_t>(img.channels_);
    // Each inflated row carries a leading filter byte: a 2x2 RGB image has stride 6 and needs 14
    // bytes here, but 12 in pixels_.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(img.height_));
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size())
        throw std::runtime_error(file.string() + ": damaged image data");
    img.pixels_.resize(stride * static_cast<std::size_t>(img.height_));
    const int bpp = img.channels_;
    for (int y = 0; y < img.height_; ++y) {
        const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
        const std::uint8_t* src = &raw[static_cast<std::size_t>(y) * (stride + 1) + 1];
        std::uint8_t* row = &img.pixels_[static_cast<std::size_t>(y) * stride];
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours come from the output, already unfiltered, so rows must go top down and
            // bytes left to right. Those outside the image count as 0.
            const int a = i >= static_cast<std::size_t>(bpp) ? row[i - static_cast<std::size_t>(bpp)] : 0;
            const int b = up ? up[i] : 0;
            const int c =
                up && i >= static_cast<std::size_t>(bpp) ? up[i - static_cast<std::size_t>(bpp)] : 0;
            int v = src[i];
            switch (filter) {
            case 1:
                v += a;
                break;
            case 2:
                v += b;
                break;
            case 3:
                v += (a + b) / 2;
                break;
            case 4:
                v += paeth(a, b, c);
                break;
            default:
                break;
            }
            // Filter sums wrap modulo 256: 200 + 100 is stored as 44.
            row[i] = static_cast<std::uint8_t>(v & 0xff);
        }
    }
    return img;
}

// Outside the image this gives black, the same as a real black pixel. Alpha is dropped.
Rgb8 PngImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) *
                                     static_cast<std::size_t>(channels_)];
    return {p[0], p[1], p[2]};
}

} // namespace paddock::test
