// Two-dimensional drawing in window pixels (top-left origin): rectangles with rounded corners, turned
// about their centre, plain, in a vertical gradient or textured and tinted. Quads gather in one vertex
// buffer and go out in one draw call per run of the same texture.
#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <vector>

namespace paddock {

class ShaderProgram;

struct QuadStyle {
    Color color;
    Color bottomColor{-1, -1, -1, -1}; // below zero: the same as color
    unsigned texture = 0;              // 0: the white texture
    float radius = 0;                  // corner radius in pixels; below zero: no edge smoothing
    float rotation = 0;                // degrees counter-clockwise
    Vec4 uv{0, 0, 1, 1};               // u0, v0, u1, v1
};

class Quads {
public:
    explicit Quads(unsigned whiteTexture);
    ~Quads();
    Quads(const Quads&) = delete;
    Quads& operator=(const Quads&) = delete;

    void begin(int width, int height);
    void rect(float x, float y, float w, float h, const QuadStyle& style);
    void circle(float cx, float cy, float r, Color color) {
        QuadStyle s;
        s.color = color;
        s.radius = r;
        rect(cx - r, cy - r, 2 * r, 2 * r, s);
    }
    // Sends what is gathered; the draw calls made since begin() are counted.
    void flush();
    int drawCalls() const { return drawCalls_; }

private:
    std::unique_ptr<ShaderProgram> textured_, plain_;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned white_;
    unsigned texture_ = 0;
    std::vector<float> vertices_;
    int width_ = 1, height_ = 1;
    int drawCalls_ = 0;
};

} // namespace paddock
