// Level selection (lower-case name; not the level runner LevelManager). Its class-level progress
// operations forward to the level progress rules (level/LevelProgress.h), which say what each does.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Engine;

class levelmanager : public Behaviour {
public:
    static constexpr const char* className = "levelmanager";
    static void describe(ClassBuilder<levelmanager>& c);

    static int GetLevel(Engine& engine);
    static void setLevel(Engine& engine, int selectedLevel);
    static void UpdateLevel(Engine& engine, int levelNo);
};

} // namespace paddock
