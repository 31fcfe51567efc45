// An objective volume: when the player's horse enters, it reports its objective, pays 100 coins and
// switches its effect off. Nothing disables it, so every entry reports and pays again.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class compelete_objective : public Behaviour {
public:
    static constexpr const char* className = "compelete_objective";
    static void describe(ClassBuilder<compelete_objective>& c);
    static constexpr int kCoinReward = 100;

    std::string Obj_name;
    Ref<SceneObject> particles;

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
