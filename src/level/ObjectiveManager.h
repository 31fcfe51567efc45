// A level's objective list, in the order the level requires them. The level runner reads it by index;
// an index past the end or an unset entry logs "No Objective Found" and reads as empty (or 0 seconds).
#pragma once

#include "level/Objectives.h"
#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>
#include <vector>

namespace paddock {

class ObjectiveManager : public Behaviour {
public:
    static constexpr const char* className = "ObjectiveManager";
    static void describe(ClassBuilder<ObjectiveManager>& c);

    std::vector<Objectives> objectives;

    std::string getObjectiveName(int ObjectiveValue) const;
    std::string getObjectiveDescription(int ObjectiveValue) const;
    // The countdown of entry i when above 0; otherwise 0 (and the log line).
    float getObjectiveTime(int ObjectiveValue) const;
    void setObjective(int ObjectiveValue, std::string Name, std::string Descrition, float time);
    int getObjectivesCount() const;

private:
    const Objectives* entry(int ObjectiveValue) const;
    void noObjective() const;
};

} // namespace paddock
