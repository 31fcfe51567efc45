// The registry of every class scene files may name, the game's and the platform's.
#pragma once

namespace paddock {

class ClassRegistry;

const ClassRegistry& gameClasses();

} // namespace paddock
