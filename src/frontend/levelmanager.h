// Level selection (lower-case name; not the level runner LevelManager). For now it carries the
// class-level progress operations on "openlevel" and "key", which the level scene calls with no
// level-selection screen present. "openlevel" never goes down; "key" is never set above it.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Engine;

class levelmanager : public Behaviour {
public:
    static constexpr const char* className = "levelmanager";
    static void describe(ClassBuilder<levelmanager>& c);

    // "key", 0 when it was never written.
    static int GetLevel(Engine& engine);
    // When "openlevel" is selectedLevel or more: "key" = selectedLevel and the scene "Loading" is asked for.
    // Otherwise nothing happens at all.
    static void setLevel(Engine& engine, int selectedLevel);
    // Raises "openlevel" to levelNo (and logs the number) when it is below; never lowers it.
    static void UpdateLevel(Engine& engine, int levelNo);
};

} // namespace paddock
