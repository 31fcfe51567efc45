// Registers the doors, camera rigs and motion props with the class registry.
#pragma once

namespace paddock {
class ClassRegistry;
void registerProps(ClassRegistry& registry);
} // namespace paddock
