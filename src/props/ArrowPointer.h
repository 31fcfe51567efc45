// The guiding arrow: every frame it turns to the active checkpoint (the active object tagged "CP"). It keeps
// no reference between frames, so it follows the chain without being told; with none active it keeps its
// last direction.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class ArrowPointer : public Behaviour {
public:
    static constexpr const char* className = "ArrowPointer";
    static void describe(ClassBuilder<ArrowPointer>&) {}

    void update() override;
};

} // namespace paddock
