// Registers the classes of the front end and mini-games with the class registry.
#pragma once

namespace paddock {
class ClassRegistry;
void registerFrontendClasses(ClassRegistry& registry);
} // namespace paddock
