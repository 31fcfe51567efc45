// A deciding zone: the player on foot entering it wins the level when `go` is set, and fails it otherwise.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Lvl6scr : public Behaviour {
public:
    static constexpr const char* className = "Lvl6scr";
    static void describe(ClassBuilder<Lvl6scr>& c);

    Ref<SceneObject> gamemanager;
    bool go = false;

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
