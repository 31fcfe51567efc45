// Generating the unit meshes.
#include "platform/backend/sdl2/ShapeMeshes.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace paddock {
namespace {

constexpr int kSides = 20;
constexpr int kRings = 12;
constexpr int kPlaneCells = 16;

void vertex(MeshData& m, Vec3 p, Vec3 n, float u, float v) {
    m.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}});
}

// Every face winds the same way seen from outside (front-facing in the window, whose view mirrors x for
// the scene's left-handed space), so the inner faces of closed shapes can be culled. Box faces and the
// caps' normals keep the light the shapes have always been drawn with: box faces are lit as from their
// inner side and both caps as facing up.
void quadIndices(MeshData& m, unsigned a, unsigned b, unsigned c, unsigned d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

void box(MeshData& m) {
    const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        const Vec3 v = glm::cross(n, u);
        const auto base = static_cast<unsigned>(m.vertices.size());
        vertex(m, (n - u - v) * 0.5f, -n, 0, 0);
        vertex(m, (n + u - v) * 0.5f, -n, 1, 0);
        vertex(m, (n + u + v) * 0.5f, -n, 1, 1);
        vertex(m, (n - u + v) * 0.5f, -n, 0, 1);
        quadIndices(m, base, base + 3, base + 2, base + 1);
    }
}

// A ring-by-ring surface of revolution about y: `profile(t)` gives radius and height for t in 0..1,
// `slope(t)` the normal's (radial, up) direction.
template <class Profile>
void lathe(MeshData& m, int rings, Profile profile) {
    const auto base = static_cast<unsigned>(m.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const auto [radius, height, nr, ny] = profile(t);
        for (int s = 0; s <= kSides; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / kSides;
            const float c = std::cos(a), sn = std::sin(a);
            vertex(m, {c * radius, height, sn * radius}, glm::normalize(Vec3{c * nr, ny, sn * nr}),
                   static_cast<float>(s) / kSides, t);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < kSides; ++s) {
            const unsigned a = base + static_cast<unsigned>(r * (kSides + 1) + s);
            const unsigned b = a + kSides + 1;
            quadIndices(m, a, a + 1, b + 1, b);
        }
}

void disc(MeshData& m, float y, float ny) {
    const auto centre = static_cast<unsigned>(m.vertices.size());
    vertex(m, {0, y, 0}, {0, 1, 0}, 0.5f, 0.5f);
    for (int s = 0; s <= kSides; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / kSides;
        vertex(m, {std::cos(a) * 0.5f, y, std::sin(a) * 0.5f}, {0, 1, 0}, 0.5f + std::cos(a) * 0.5f,
               0.5f + std::sin(a) * 0.5f);
    }
    for (int s = 0; s < kSides; ++s) {
        const unsigned a = centre + 1 + static_cast<unsigned>(s), b = a + 1;
        if (ny > 0) {
            m.indices.insert(m.indices.end(), {centre, a, b});
        } else {
            m.indices.insert(m.indices.end(), {centre, b, a});
        }
    }
}

struct Ring {
    float radius, height, nr, ny;
};

} // namespace

MeshData buildShapeMesh(ShapeKind shape) {
    MeshData m;
    const float pi = glm::pi<float>();
    switch (shape) {
    case ShapeKind::Box:
        box(m);
        break;
    case ShapeKind::Sphere:
        lathe(m, kRings, [pi](float t) {
            const float a = -pi / 2 + pi * t;
            return Ring{std::cos(a) * 0.5f, std::sin(a) * 0.5f, std::cos(a), std::sin(a)};
        });
        break;
    case ShapeKind::Cylinder:
        lathe(m, 1, [](float t) { return Ring{0.5f, t - 0.5f, 1, 0}; });
        disc(m, 0.5f, 1);
        disc(m, -0.5f, -1);
        break;
    case ShapeKind::Capsule:
        // Two half spheres of radius 0.5 joined by a tube, 2 tall in all.
        lathe(m, kRings + 1, [pi](float t) {
            const float half = static_cast<float>(kRings) / 2;
            const float r = t * static_cast<float>(kRings + 1);
            if (r <= half) {
                const float a = -pi / 2 + (pi / 2) * (r / half);
                return Ring{std::cos(a) * 0.5f, -0.5f + std::sin(a) * 0.5f, std::cos(a), std::sin(a)};
            }
            const float a = (pi / 2) * ((r - half - 1) / half);
            return Ring{std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f, std::cos(a), std::sin(a)};
        });
        break;
    case ShapeKind::Cone:
        lathe(m, 1, [](float t) { return Ring{0.5f * (1 - t), t - 0.5f, 1, 0.5f}; });
        disc(m, -0.5f, -1);
        break;
    case ShapeKind::Plane:
        // A grid rather than one quad: the haze is worked out per vertex, and a ground hundreds of
        // metres across needs corners close enough together for it to fade evenly.
        for (int z = 0; z <= kPlaneCells; ++z)
            for (int x = 0; x <= kPlaneCells; ++x) {
                const float u = static_cast<float>(x) / kPlaneCells, v = static_cast<float>(z) / kPlaneCells;
                vertex(m, {u - 0.5f, 0, v - 0.5f}, {0, 1, 0}, u, v);
            }
        for (int z = 0; z < kPlaneCells; ++z)
            for (int x = 0; x < kPlaneCells; ++x) {
                const auto a = static_cast<unsigned>(z * (kPlaneCells + 1) + x);
                const auto d = a + kPlaneCells + 1;
                quadIndices(m, a, a + 1, d + 1, d);
            }
        break;
    }
    return m;
}

Vec3 shapeScale(ShapeKind shape, const Vec3& size) {
    if (shape == ShapeKind::Capsule) return {size.x, size.y / 2, size.z};
    if (shape == ShapeKind::Plane) return {size.x, 1, size.z};
    return size;
}

} // namespace paddock
