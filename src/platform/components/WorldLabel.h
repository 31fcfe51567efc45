// A word drawn in the world above its object, facing the screen, with a dot on the minimap: how a player
// sees a goal that the objective names ("Finish", "Cat", "Gate", "Colt"). Shown while its object is
// active in the hierarchy; presentation only, no rule reads it.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class WorldLabel : public Component {
public:
    static constexpr const char* className = "WorldLabel";
    static void describe(ClassBuilder<WorldLabel>& c) {
        c.field("text", &WorldLabel::text, "the word shown, as the objective names the goal");
        c.field("height", &WorldLabel::height, "metres above the object's origin the label floats");
        c.field("color", &WorldLabel::color, "the label's colour, and its dot's on the minimap");
        c.field("minimapDot", &WorldLabel::minimapDot, "whether the minimap shows a dot for it");
        c.field("pinAtEdge", &WorldLabel::pinAtEdge,
                "whether it waits at the window's edge, with an arrow, while its object lies beyond it (a "
                "goal); off for a warning that matters only close by");
    }

    std::string text;
    float height = 3;
    Color color{1, 0.85f, 0.2f, 1};
    bool minimapDot = true;
    bool pinAtEdge = true;
};

} // namespace paddock
