// Uploading pictures as textures.
#include "platform/backend/sdl2/TextureCache.h"

#include "platform/backend/sdl2/Pictures.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace paddock {

// Turns pictures into GL textures and hands them out by name. A name is drawn and uploaded on its
// first request; after that its id comes from the map until the destructor deletes it. Uploads and
// deletions are GL calls, so the context must be current for construction, for a name's first
// request and for destruction.
unsigned TextureCache::upload(const Picture& p) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.width, p.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
    const GLint wrap = p.tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, p.tiles ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // The mipmap minifying filter set above needs these levels; without them the texture would be
    // incomplete.
    if (p.tiles) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

TextureCache::TextureCache() {
    Picture white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    white_ = upload(white);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &white_);
    for (auto& [name, id] : pictures_)
        glDeleteTextures(1, &id);
}

unsigned TextureCache::picture(const std::string& name) {
    if (name.empty()) return white_;
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        const Picture p = drawPicture(name);
        it = pictures_.emplace(name, upload(p)).first;
        bool solid = true;
        // Alpha is every fourth byte, from index 3; one value below 255 ends the scan and keeps
        // the texture out of opaque_.
        for (std::size_t i = 3; solid && i < p.rgba.size(); i += 4)
            solid = p.rgba[i] == 255;
        if (solid) opaque_.insert(it->second);
        if (p.tiles) tiling_.insert(it->second);
    }
    return it->second;
}

} // namespace paddock
