// Switches on the patrol walker and the chaser on its own object when the player confirms the level start:
// at start it adds its action to the start button of the level's HUD, after the actions already bound.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class GameManager;

class startNavmesh : public Behaviour {
public:
    static constexpr const char* className = "startNavmesh";
    static void describe(ClassBuilder<startNavmesh>& c);

    Ref<GameManager> GM; // runtime: the level's game manager

    void start() override;
    // Every click runs it; switching on what is already on changes nothing.
    void startNM();
};

} // namespace paddock
