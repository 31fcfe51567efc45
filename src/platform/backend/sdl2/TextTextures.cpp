// Rendering texts with SDL_ttf into textures.
#include "platform/backend/sdl2/TextTextures.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace paddock {

// Texts are rendered on demand and kept in a cache keyed by text, even pixel size, wrap width and
// alignment, while fonts are opened once per size and kept until destruction. The caller asks
// get() for each text it draws, then calls endFrame() once, which frees the entries not asked for
// since the previous call. SDL_ttf must be initialised and a GL context current before use and
// still at destruction. Opening size 24 here makes a bad font file fail at once.
TextTextures::TextTextures(std::string fontFile) : fontFile_(std::move(fontFile)) {
    if (!font(24)) throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
}

TextTextures::~TextTextures() {
    for (auto& [key, c] : cache_)
        glDeleteTextures(1, &c.t.texture);
    for (auto& [size, f] : fonts_)
        TTF_CloseFont(f);
}

TTF_Font* TextTextures::font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so that size is not tried again.
    fonts_[pixels] = f;
    return f;
}

// The cache keeps ownership of the returned texture; it stays valid until an endFrame() that finds
// it unused.
TextTexture TextTextures::get(const std::string& text, int pixels, int wrapWidth, TextAlignment alignment) {
    if (text.empty()) return {};
    // 25 becomes 24, and 7 becomes 6 and is then raised to 8.
    pixels = std::clamp(pixels / 2 * 2, 8, 160); // even sizes only, so fewer fonts open
    const auto key = std::make_tuple(text, pixels, wrapWidth, static_cast<int>(alignment));
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.used = true;
        return it->second.t;
    }
    TTF_Font* f = font(pixels);
    if (!f) return {};
    // The alignment is a setting of the font, which texts of the same size share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(f, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!rendered) return {};
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order the
    // upload below expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    TextTexture t;
    t.width = rgba->w;
    t.height = rgba->h;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // Surface rows may be padded, so GL is told the real row length in pixels. It is set back to 0
    // afterwards because it would skew later uploads elsewhere.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    cache_[key] = {t, true};
    return t;
}

void TextTextures::endFrame() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.t.texture);
            it = cache_.erase(it);
        } else {
            // The entry must be asked for again before the next call to survive it.
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace paddock
