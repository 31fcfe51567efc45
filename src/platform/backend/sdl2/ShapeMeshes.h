// The unit meshes of the render component's shapes, built once: a box of side 1, a sphere, cylinder and
// cone of diameter 1 and height 1 along y, a capsule of diameter 1 and height 2, and a 1 by 1 plane on
// x/z facing up (a grid of cells). Each vertex has a position, a normal and picture coordinates.
#pragma once

#include "platform/components/RenderShape.h"

#include <vector>

namespace paddock {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<unsigned> indices;
};

MeshData buildShapeMesh(ShapeKind shape);
// How much the unit mesh is stretched on each axis for a part of `size` (the capsule is 2 tall).
Vec3 shapeScale(ShapeKind shape, const Vec3& size);

} // namespace paddock
