// Reading the back buffer and saving it with SDL2_image.
#include "platform/backend/sdl2/Screenshot.h"

#include <epoxy/gl.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace paddock {

bool saveScreenshot(int width, int height, const std::filesystem::path& file, std::string& whyNot) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom to top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &pixels[static_cast<std::size_t>(height - 1 - y) * row], row);
    for (std::size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255; // the window is opaque
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        flipped.data(), width, height, 32, static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        whyNot = std::string("cannot make the screenshot: ") + SDL_GetError();
        return false;
    }
    // Written beside the file and renamed over it, so a failed write never leaves half a picture.
    const std::filesystem::path temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
    const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved || ::rename(temporary.c_str(), file.c_str()) != 0) {
        whyNot = "cannot write the screenshot " + file.string() + ": " +
                 (saved ? std::string(std::strerror(errno)) : std::string(IMG_GetError()));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace paddock
