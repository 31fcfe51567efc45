// A volume that shows an objective panel for 2 seconds when the player's horse enters, then removes
// itself, so it shows the panel once.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class objecive_panel : public Behaviour {
public:
    static constexpr const char* className = "objecive_panel";
    static void describe(ClassBuilder<objecive_panel>& c);
    static constexpr float kShowSeconds = 2.0f;

    Ref<SceneObject> obj_panel;

    void onTriggerEnter(Collider& other) override;

private:
    Sequence showPanel();
};

} // namespace paddock
