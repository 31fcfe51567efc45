// The shapes on the GPU: one vertex array per shape with its unit mesh, and one instanced draw call per
// batch of parts of the same shape and material (each instance: its model matrix, colour and picture
// tiling).
#pragma once

#include "platform/components/RenderShape.h"

#include <array>
#include <vector>

namespace paddock {

struct ShapeInstance {
    float model[16];
    float color[4];
    float uvScale[2];
};

class ShapeBatches {
public:
    ShapeBatches();
    ~ShapeBatches();
    ShapeBatches(const ShapeBatches&) = delete;
    ShapeBatches& operator=(const ShapeBatches&) = delete;

    // Draws every instance with the bound program and textures in one call.
    void draw(ShapeKind shape, const std::vector<ShapeInstance>& instances);

private:
    static constexpr std::size_t kShapes = 6;
    struct Mesh {
        unsigned vao = 0, vertices = 0, indices = 0, instances = 0;
        int indexCount = 0;
        std::size_t capacity = 0;
    };
    std::array<Mesh, kShapes> meshes_;
};

} // namespace paddock
