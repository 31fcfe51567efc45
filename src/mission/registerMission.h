// Registers the classes of the checkpoint chain, objective triggers, level scripts with the class registry.
#pragma once

namespace paddock {
class ClassRegistry;
void registerMissionClasses(ClassRegistry& registry);
} // namespace paddock
