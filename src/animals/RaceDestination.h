// A destination that fails the level whenever a rival tagged "Rival" arrives; every arrival is logged
// by name. Nothing disables it, so each rival entry fails again.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class LevelManager;

class RaceDestination : public Behaviour {
public:
    static constexpr const char* className = "RaceDestination";
    static void describe(ClassBuilder<RaceDestination>& c);

    Ref<LevelManager> LM; // runtime: the level runner, found at start

    void start() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
