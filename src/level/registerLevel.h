// Registers the classes of the level runner, game manager, HUD, event camera with the class registry.
#pragma once

namespace paddock {
class ClassRegistry;
void registerLevelClasses(ClassRegistry& registry);
} // namespace paddock
