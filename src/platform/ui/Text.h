// A UI text: its words, size in reference pixels, colour and alignment in its rectangle.
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/EnumNames.h"

#include <string>

namespace paddock {

PADDOCK_ENUM(TextAlignment, Left, Center, Right)

class Text : public Component {
public:
    static constexpr const char* className = "Text";
    static void describe(ClassBuilder<Text>& c) {
        c.field("text", &Text::text, "the text shown");
        c.field("fontSize", &Text::fontSize, "letter height in reference pixels");
        c.field("color", &Text::color, "[r, g, b, a] from 0 to 1");
        c.field("alignment", &Text::alignment, "Left, Center or Right in its rectangle");
    }

    std::string text;
    float fontSize = 28;
    Color color;
    TextAlignment alignment = TextAlignment::Center;
};

} // namespace paddock
