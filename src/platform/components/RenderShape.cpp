// The render component's scene fields.
#include "platform/components/RenderShape.h"

namespace paddock {

// Ties each field name to the member that holds its value, with a help text. Members keep their
// in-class defaults until something sets them, so a new drawable property needs both a member and
// an entry here.
void RenderShape::describe(ClassBuilder<RenderShape>& c) {
    c.field("shape", &RenderShape::shape, "Box, Sphere, Cylinder, Capsule, Cone or Plane");
    c.field("size", &RenderShape::size, "extents along x, y and z");
    c.field("center", &RenderShape::center, "offset from the object in its own space");
    c.field("rotation", &RenderShape::rotation, "Euler degrees in the object's space");
    c.field("color", &RenderShape::color, "[r, g, b, a] from 0 to 1; alpha below 1 is see-through");
    c.field("picture", &RenderShape::picture, "name of a picture drawn over the shape");
    c.field("motion", &RenderShape::motion, "None, LegA, LegB or Head: how animator states move the part");
}

} // namespace paddock
