// Texts as textures: SDL_ttf renders each text once in white at a pixel size, wrapped to a width and
// aligned; the UI tints it when drawing. Texts not drawn in a frame are freed after it.
#pragma once

#include "platform/ui/Text.h"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace paddock {

struct TextTexture {
    unsigned texture = 0;
    int width = 0, height = 0;
};

class TextTextures {
public:
    // Throws std::runtime_error when the font file cannot be opened.
    explicit TextTextures(std::string fontFile);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null texture for an empty text.
    TextTexture get(const std::string& text, int pixels, int wrapWidth, TextAlignment alignment);
    void endFrame();

private:
    struct Cached {
        TextTexture t;
        bool used = false;
    };
    TTF_Font* font(int pixels);

    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int, int>, Cached> cache_;
};

} // namespace paddock
