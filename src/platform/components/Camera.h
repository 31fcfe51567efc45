// A camera. Only its enabled flag matters to the game; the window front end draws from the active one.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Camera : public Component {
public:
    static constexpr const char* className = "Camera";
    static void describe(ClassBuilder<Camera>&) {}
};

} // namespace paddock
