// A home spot: any collider entering it, while the program-wide `chk` is still set, brings the follower
// home under a fade: fade in, stop following, one second later put it on the spot idling with its
// collider off, fade out, and clear `chk`. `chk` is set once per program run, not per scene, so only the
// first home sequence of a run does anything; a second entry during the wait runs the same steps again.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class stop_follower : public Behaviour {
public:
    static constexpr const char* className = "stop_follower";
    static void describe(ClassBuilder<stop_follower>& c);
    static void registerStatics();

    Ref<SceneObject> Mate;         // the follower, with follow_script, a box collider and a controller
    Vec3 follower_home{0.0f};      // runtime: where the follower was put
    static inline bool chk = true; // program-wide: no home sequence has ended yet in this run

    void onTriggerEnter(Collider& other) override;
    Sequence fade();
};

} // namespace paddock
