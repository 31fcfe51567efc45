// Reading the objective list by index, with the "No Objective Found" log line for a missing entry.
#include "level/ObjectiveManager.h"

#include "platform/Engine.h"

namespace paddock {

// Serves a level's objective entries by index. The getters go through entry(), which yields a
// pointer into the vector or null, and treat an unset value like a missing entry: a log line from
// noObjective() and an empty or zero result. setObjective overwrites an existing entry and cannot
// lengthen the list.
void ObjectiveManager::describe(ClassBuilder<ObjectiveManager>& c) {
    c.field("objectives", &ObjectiveManager::objectives, "the level's objectives, in the order required");
}

// The pointer aims into the vector, so it must not be kept across a resize; the getters use it at
// once and return copies. With three entries, 0 to 2 resolve, while -1 and 3 give null.
const Objectives* ObjectiveManager::entry(int ObjectiveValue) const {
    if (ObjectiveValue < 0 || ObjectiveValue >= getObjectivesCount()) return nullptr;
    return &objectives[static_cast<std::size_t>(ObjectiveValue)];
}

void ObjectiveManager::noObjective() const {
    engine().log().line("No Objective Found");
}

std::string ObjectiveManager::getObjectiveName(int ObjectiveValue) const {
    const Objectives* o = entry(ObjectiveValue);
    if (!o || o->ObjectiveName.empty()) {
        noObjective();
        return {};
    }
    return o->ObjectiveName;
}

std::string ObjectiveManager::getObjectiveDescription(int ObjectiveValue) const {
    const Objectives* o = entry(ObjectiveValue);
    if (!o || o->ObjectiveDescription.empty()) {
        noObjective();
        return {};
    }
    return o->ObjectiveDescription;
}

float ObjectiveManager::getObjectiveTime(int ObjectiveValue) const {
    const Objectives* o = entry(ObjectiveValue);
    if (!o || o->ObjectiveTime <= 0) {
        noObjective();
        return 0;
    }
    return o->ObjectiveTime;
}

void ObjectiveManager::setObjective(int ObjectiveValue, std::string Name, std::string Descrition,
                                    float time) {
    // A bad index is dropped here without the log line the getters write.
    if (ObjectiveValue < 0 || ObjectiveValue >= getObjectivesCount()) return;
    Objectives& o = objectives[static_cast<std::size_t>(ObjectiveValue)];
    o.ObjectiveName = std::move(Name);
    o.ObjectiveDescription = std::move(Descrition);
    o.ObjectiveTime = time;
}

int ObjectiveManager::getObjectivesCount() const {
    return static_cast<int>(objectives.size());
}

} // namespace paddock
