// A forbidden zone: the player's horse entering it fails the level, on every entry.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class SettingManager : public Behaviour {
public:
    static constexpr const char* className = "SettingManager";
    static void describe(ClassBuilder<SettingManager>&) {}

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
