// Puts a player object on a marker's position when this behaviour starts; the rotation is kept.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class ChangePlayerPosition : public Behaviour {
public:
    static constexpr const char* className = "ChangePlayerPosition";
    static void describe(ClassBuilder<ChangePlayerPosition>& c);

    Ref<SceneObject> myPlayer;
    Ref<SceneObject> myPosition;

    void start() override;
};

} // namespace paddock
