// The pictures on the GPU, uploaded the first time a name is drawn, plus a plain white texture for
// untextured drawing.
#pragma once

#include <map>
#include <set>
#include <string>

namespace paddock {

struct Picture;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned white() const { return white_; }
    // The texture of the picture `name` (the white texture for an empty name).
    unsigned picture(const std::string& name);
    // True when every texel of the texture is fully opaque (the white texture is), so surfaces showing
    // it can be drawn without blending.
    bool opaque(unsigned texture) const { return texture == white_ || opaque_.contains(texture); }
    // True for a material texture, repeated over a surface; other pictures cover each face once.
    bool tiles(unsigned texture) const { return tiling_.contains(texture); }
    static unsigned upload(const Picture& picture);

private:
    unsigned white_ = 0;
    std::map<std::string, unsigned> pictures_;
    std::set<unsigned> opaque_;
    std::set<unsigned> tiling_;
};

} // namespace paddock
