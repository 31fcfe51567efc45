// A UI canvas. While it is disabled, nothing under it can be clicked.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Canvas : public Component {
public:
    static constexpr const char* className = "Canvas";
    static void describe(ClassBuilder<Canvas>&) {}
};

// False when the object is inactive or a canvas above it (or on it) is disabled.
bool reachableOnScreen(const SceneObject& object);

} // namespace paddock
