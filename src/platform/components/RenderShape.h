// A drawable part of an object: a primitive shape (box, sphere, cylinder, capsule, cone or plane) of a
// size, a colour (alpha below 1 draws it as a soft see-through marker) and an optional picture, placed
// by an offset and a turn in the object's own space. An object may carry several, one per part.
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/EnumNames.h"

#include <string>

namespace paddock {

PADDOCK_ENUM(ShapeKind, Box, Sphere, Cylinder, Capsule, Cone, Plane)

// How the object's animator state moves the part: legs swing while the state walks or runs (front and
// back pairs in opposite phase), a head dips while it eats or drinks.
PADDOCK_ENUM(PartMotion, None, LegA, LegB, Head)

class RenderShape : public Component {
public:
    static constexpr const char* className = "RenderShape";
    static void describe(ClassBuilder<RenderShape>& c);

    ShapeKind shape = ShapeKind::Box;
    Vec3 size{1, 1, 1};     // extents along the part's x, y and z (a plane is size.x by size.z)
    Vec3 center{0, 0, 0};   // offset from the object, in its own space
    Vec3 rotation{0, 0, 0}; // Euler degrees, in the object's space
    Color color;
    std::string picture; // name of a picture drawn over the shape; empty for plain colour
    PartMotion motion = PartMotion::None;
};

} // namespace paddock
