// The off-screen target and the drunk-vision shader.
#include "platform/backend/sdl2/PostEffect.h"

#include "platform/backend/sdl2/ShaderProgram.h"

#include <epoxy/gl.h>

namespace paddock {
namespace {

// One triangle covering the window; core profile needs a bound vertex array even without attributes.
const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// The sway moves each read by up to 0.012 of the picture on each axis, about 15 pixels across a
// picture 1280 wide. The twin adds up to as much again and is mixed in at 40 percent, which gives
// the doubled look.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uTime;
out vec4 outColor;
void main() {
    vec2 sway = vec2(sin(vUv.y * 6.0 + uTime * 1.7), cos(vUv.x * 5.0 + uTime * 1.3)) * 0.012;
    vec2 twin = vec2(sin(uTime * 0.9), cos(uTime * 0.7)) * 0.012;
    vec3 a = texture(uScene, vUv + sway).rgb;
    vec3 b = texture(uScene, vUv + sway + twin).rgb;
    vec3 c = mix(a, b, 0.4);
    float edge = smoothstep(0.9, 0.3, distance(vUv, vec2(0.5)));
    outColor = vec4(c * vec3(1.05, 0.97, 0.9) * mix(0.7, 1.0, edge), 1.0);
})";

} // namespace

// Needs a current GL context. If building the program throws, no vertex array has been made yet.
// The off-screen picture waits for begin(), where the size is first known.
PostEffect::PostEffect() : program_(std::make_unique<ShaderProgram>("drunk", kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
}

// GL ignores the name 0 in these calls, so this also works when begin() never ran. The context
// must still be current, also for program_, which deletes itself afterwards.
PostEffect::~PostEffect() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteVertexArrays(1, &vao_);
}

// The picture is rebuilt only when the size changes, and it stays bound until end(). Nothing is
// cleared here, so the caller clears colour and depth before drawing.
void PostEffect::begin(int width, int height) {
    if (width != width_ || height != height_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps. With level 0 alone the texture would be
        // incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Near the borders the swayed reads fall outside 0..1. Mirroring fills them with the
        // neighbouring picture instead of wrapping in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);
        // Depth is needed for testing while the world is drawn but is not read by the shader, so a
        // renderbuffer is enough.
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
}

// Uses the size from the last begin(), so the two are called as a pair and the window must be that
// size. Depth testing and blending stay as the caller has them.
void PostEffect::end(float seconds) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    program_->use();
    // A sampler takes the number of a texture unit, not a texture name: this 0 matches GL_TEXTURE0
    // below.
    glUniform1i(program_->uniform("uScene"), 0);
    glUniform1f(program_->uniform("uTime"), seconds);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace paddock
