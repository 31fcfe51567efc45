// Registers the navigation walkers, the wagon puller and the chase behaviours with the class registry.
#pragma once

namespace paddock {
class ClassRegistry;
void registerWalkerClasses(ClassRegistry& registry);
} // namespace paddock
