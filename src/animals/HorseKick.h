// The horse's kick, which is what hurts a predator: while a predator (tagged "lion") is within reach of
// the player's horse the HUD shows the kick button; a press puts the kick volume (tagged "attacktrigger")
// in front of the horse for a moment, and a predator inside it takes the hit.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class HorseKick : public Behaviour {
public:
    static constexpr const char* className = "HorseKick";
    static void describe(ClassBuilder<HorseKick>& c);
    static constexpr float kKickSeconds = 0.1f;

    Ref<SceneObject> KickButton; // shown while a predator is within reach
    Ref<SceneObject> KickVolume; // the "attacktrigger" volume, shown for a moment by a kick
    float reach = 4;             // how near a predator must be for the button to show
    float ahead = 1.5f;          // how far in front of the horse the volume goes

    void update() override;
    // The kick button's action.
    void Kick();

private:
    Sequence kick();
    SceneObject* horse() const;
    SequenceHandle kicking_;
};

} // namespace paddock
