// Uploading the unit meshes and drawing instanced batches.
#include "platform/backend/sdl2/ShapeBatches.h"

#include "platform/backend/sdl2/ShapeMeshes.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace paddock {
namespace {

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // GL takes buffer offsets as pointers
}

} // namespace

// Each shape gets its own vertex array, which remembers the buffers and layout, so draw() only has
// to bind it. The ShapeKind value is the index into meshes_, so kShapes must grow along with the
// enum.
ShapeBatches::ShapeBatches() {
    for (std::size_t s = 0; s < kShapes; ++s) {
        const MeshData data = buildShapeMesh(static_cast<ShapeKind>(s));
        Mesh& m = meshes_[s];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              byteOffset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              byteOffset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              byteOffset(offsetof(MeshVertex, uv)));
        glGenBuffers(1, &m.indices);
        // The vertex array itself records this binding, so the index buffer must be bound while
        // m.vao is, and must not be unbound before it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(unsigned)),
                     data.indices.data(), GL_STATIC_DRAW);
        // This counts indices, not triangles: a box has 6 faces of 6 indices, so 36.
        m.indexCount = static_cast<int>(data.indices.size());
        glGenBuffers(1, &m.instances);
        // From here on the attribute pointers refer to the instance buffer. It has no storage yet,
        // and the capacity of 0 makes the first draw() allocate it.
        glBindBuffer(GL_ARRAY_BUFFER, m.instances);
        // A 4 by 4 matrix attribute takes four locations, one for each column: 3 to 6, at byte
        // offsets 0, 16, 32 and 48. The divisor of 1 moves on once per instance instead of once
        // per vertex, so a whole mesh shares one matrix.
        for (unsigned column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(3 + column);
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                                  byteOffset(offsetof(ShapeInstance, model) + column * 4 * sizeof(float)));
            glVertexAttribDivisor(3 + column, 1);
        }
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              byteOffset(offsetof(ShapeInstance, color)));
        glVertexAttribDivisor(7, 1);
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              byteOffset(offsetof(ShapeInstance, uvScale)));
        glVertexAttribDivisor(8, 1);
    }
    glBindVertexArray(0);
}

ShapeBatches::~ShapeBatches() {
    for (Mesh& m : meshes_) {
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        glDeleteBuffers(1, &m.instances);
        glDeleteVertexArrays(1, &m.vao);
    }
}

// The caller sets the program, textures and other GL state first. The shape's vertex array is left
// bound afterwards.
void ShapeBatches::draw(ShapeKind shape, const std::vector<ShapeInstance>& instances) {
    if (instances.empty()) return;
    Mesh& m = meshes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(ShapeInstance));
    // Capacity counts instances, not bytes, and never shrinks. Batches of 10, 4 and 12 allocate
    // room for 10, reuse it, then allocate room for 12. After the batch of 4, old instances remain
    // in the buffer but are not drawn, because the draw call is given the current count.
    if (instances.size() > m.capacity) {
        glBufferData(GL_ARRAY_BUFFER, bytes, instances.data(), GL_STREAM_DRAW);
        m.capacity = instances.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    }
    // The null pointer means offset 0 in the index buffer that the vertex array holds.
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

} // namespace paddock
