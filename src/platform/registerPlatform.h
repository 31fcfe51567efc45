// Registers the platform's own component classes (colliders, widgets, animation controllers, ...).
#pragma once

namespace paddock {
class ClassRegistry;
void registerPlatformComponents(ClassRegistry& registry);
} // namespace paddock
