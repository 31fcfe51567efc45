// The drunk-vision camera effect: the world is drawn into an off-screen picture, then onto the window
// through a shader that sways it in slow waves, doubles it slightly and warms its colour.
#pragma once

#include <memory>

namespace paddock {

class ShaderProgram;

class PostEffect {
public:
    PostEffect();
    ~PostEffect();
    PostEffect(const PostEffect&) = delete;
    PostEffect& operator=(const PostEffect&) = delete;

    // Draws from here on go to the off-screen picture.
    void begin(int width, int height);
    // Draws the picture onto the window with the effect at scene time `seconds`.
    void end(float seconds);

private:
    std::unique_ptr<ShaderProgram> program_;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, vao_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace paddock
