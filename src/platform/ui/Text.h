// A UI text.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class Text : public Component {
public:
    static constexpr const char* className = "Text";
    static void describe(ClassBuilder<Text>& c) { c.field("text", &Text::text, "the text shown"); }

    std::string text;
};

} // namespace paddock
