// The 2D batch and its shader.
#include "platform/backend/sdl2/Quads.h"

#include "platform/backend/sdl2/ShaderProgram.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace paddock {
namespace {

// This count ties together the attribute sizes in the constructor, the locations in kVertex and
// the order in which rect() appends values. A change to one needs the same change in the others.
constexpr int kFloats = 13; // position 2, uv 2, colour 4, local 2, half size 2, radius 1

// The missing #version line is put in front by quadProgram(). Pixels become clip coordinates with
// y turned over: on an 800 by 600 screen, (200, 0) gives (-0.5, 1), on the top edge.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in float aRadius;
uniform vec2 uScreen;
out vec2 vUv; out vec4 vColor; out vec2 vLocal; flat out vec2 vHalf; flat out float vRadius;
void main() {
    vUv = aUv; vColor = aColor; vLocal = aLocal; vHalf = aHalf; vRadius = aRadius;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
})";

// Plain quads (the white texture) use the program without the texture read: most of the UI's pixels are
// plain, and a filtered read is the dearest thing a software rasteriser does per pixel.
const char* kFragment = R"(
in vec2 vUv; in vec4 vColor; in vec2 vLocal; flat in vec2 vHalf; flat in float vRadius;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
    float cover = 1.0;
    if (vRadius >= 0.0) {
        vec2 q = abs(vLocal) - vHalf + vRadius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        cover = clamp(0.5 - d, 0.0, 1.0);
    }
#ifdef TEXTURED
    vec4 c = texture(uTex, vUv) * vColor;
#else
    vec4 c = vColor;
#endif
    outColor = vec4(c.rgb, c.a * cover);
})";

// GLSL wants #version before any other code, so the define follows it and the shared source comes
// last. The joined strings live until the constructor returns.
std::unique_ptr<ShaderProgram> quadProgram(bool textured) {
    const std::string head = std::string("#version 330 core\n") + (textured ? "#define TEXTURED 1\n" : "");
    return std::make_unique<ShaderProgram>(textured ? "ui" : "ui (plain)", (head + kVertex).c_str(),
                                           (head + kFragment).c_str());
}

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

// The white texture stays the caller's: it is used here but not deleted in the destructor. The
// buffer is bound before the attribute pointers are set, because each pointer records the buffer
// bound at that moment.
Quads::Quads(unsigned whiteTexture)
    : textured_(quadProgram(true)), plain_(quadProgram(false)), white_(whiteTexture) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // With 4-byte floats the offsets come to 0, 8, 16, 32, 40 and 48, in a stride of 52 bytes.
    const int sizes[] = {2, 2, 4, 2, 2, 1};
    std::size_t offset = 0;
    for (unsigned i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kFloats * sizeof(float), byteOffset(offset));
        offset += static_cast<std::size_t>(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);
}

Quads::~Quads() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Quads still waiting from before are dropped, not drawn, so flush() has to come first if they
// matter.
void Quads::begin(int width, int height) {
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    vertices_.clear();
    texture_ = white_;
}

// Appends six vertices and draws nothing itself unless the texture changes, so a last flush() is
// needed. Calling order is kept: white, white, icon, white ends as three draw calls.
void Quads::rect(float x, float y, float w, float h, const QuadStyle& s) {
    if (w <= 0 || h <= 0) return;
    const unsigned texture = s.texture ? s.texture : white_;
    if (texture != texture_) {
        // This must run before texture_ changes, since flush() draws the waiting quads with the
        // texture held there.
        flush();
        texture_ = texture;
    }
    const Color bottom = s.bottomColor.r < 0 ? s.color : s.bottomColor;
    const float hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
    const float a = -glm::radians(s.rotation); // counter-clockwise on a y-down screen
    const float c = std::cos(a), sn = std::sin(a);
    // The radius is held to half the shorter side: 30 on a 100 by 40 quad becomes 20. The shader
    // then finds the distance to the outline, covering half at the edge itself and fully from half
    // a pixel inside. A radius of 0 still gets this smoothing, while -1 skips it.
    const float radius = s.radius < 0 ? -1.0f : std::min(s.radius, std::min(hx, hy));
    auto corner = [&](float lx, float ly, float u, float v, const Color& col) {
        // For a rotation of 90, c is 0 and sn is -1, so the middle of the right side lands hx
        // above the centre. The local coordinates are stored unturned, so the rounding turns with
        // the quad.
        const float px = cx + lx * c - ly * sn, py = cy + lx * sn + ly * c;
        vertices_.insert(vertices_.end(), {px, py, u, v, col.r, col.g, col.b, col.a, lx, ly, hx, hy, radius});
    };
    // Two triangles; the local coordinates carry the rounded-corner test to the fragments.
    corner(-hx, -hy, s.uv.x, s.uv.y, s.color);
    corner(hx, -hy, s.uv.z, s.uv.y, s.color);
    corner(hx, hy, s.uv.z, s.uv.w, bottom);
    corner(-hx, -hy, s.uv.x, s.uv.y, s.color);
    corner(hx, hy, s.uv.z, s.uv.w, bottom);
    corner(-hx, hy, s.uv.x, s.uv.w, bottom);
}

// Edge coverage goes out in alpha, so smoothing shows only if the caller has blending on. An empty
// batch returns early and is not counted as a draw call.
void Quads::flush() {
    if (vertices_.empty()) return;
    const ShaderProgram& program = texture_ == white_ ? *plain_ : *textured_;
    program.use();
    glUniform2f(program.uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    // The plain program never reads uTex, so its location there can be -1, which GL ignores.
    glUniform1i(program.uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Giving the buffer new storage each time lets the driver avoid waiting for an earlier draw
    // that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    // One quad is 78 floats, which is 6 vertices of 13.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
    ++drawCalls_;
    vertices_.clear();
}

} // namespace paddock
