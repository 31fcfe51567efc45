// Keeps the HUD's objective drop-down open (reopening it every frame if the player closes it) and gives the
// list's item template a picture. Closing the popup deactivates this behaviour's object, which ends it.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class Dropdown;

class ControlObjectives : public Behaviour {
public:
    static constexpr const char* className = "ControlObjectives";
    static void describe(ClassBuilder<ControlObjectives>& c);

    Ref<Dropdown> ObjectiveList;
    std::string sp;

    void start() override;
    void update() override;
    void closeObjectivePopUp();
};

} // namespace paddock
