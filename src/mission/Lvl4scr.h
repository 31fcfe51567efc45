// The flag level: at start the flag's animation is switched on, and 12 seconds later the level is won.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Lvl4scr : public Behaviour {
public:
    static constexpr const char* className = "Lvl4scr";
    static void describe(ClassBuilder<Lvl4scr>& c);
    static constexpr float kWinSeconds = 12.0f;

    Ref<SceneObject> gamemanager;
    Ref<SceneObject> flaganimator;

    void start() override;
    void win();
};

} // namespace paddock
