// Registers the classes of feeding, sprint and toggles, followers, races and chores with the class
// registry, with their scene checks and program-wide values.
#pragma once

namespace paddock {
class ClassRegistry;
void registerAnimalsClasses(ClassRegistry& registry);
} // namespace paddock
