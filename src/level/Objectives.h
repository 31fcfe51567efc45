// One entry of a level's objective list, held by value in ObjectiveManager: the name the mission reports,
// the text of the objective drop-down, and the countdown of a time-trial level.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

struct Objectives {
    static constexpr const char* className = "Objectives";
    static void describe(ClassBuilder<Objectives>& c);

    std::string ObjectiveName;
    std::string ObjectiveDescription;
    float ObjectiveTime = 0;
    bool ObjectiveStatus = false;
};

} // namespace paddock
