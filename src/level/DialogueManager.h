// A placeholder the level runner keeps a reference to for scene wiring; it has no fields and does nothing.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class DialogueManager : public Behaviour {
public:
    static constexpr const char* className = "DialogueManager";
    static void describe(ClassBuilder<DialogueManager>&) {}
};

} // namespace paddock
