// The bedroom door: it opens (its "open" flag) from the frame the program-wide `dustCount` reaches
// exactly 0. Every door that starts sets the count to 6; each cleaned dust spot takes one away.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class AnimationController;

class bedRoomDoorScript : public Behaviour {
public:
    static constexpr const char* className = "bedRoomDoorScript";
    static void describe(ClassBuilder<bedRoomDoorScript>& c);
    static void registerStatics();
    static constexpr int kDustSpots = 6;

    static inline int dustCount = 0; // program-wide: dust spots still to clean
    Ref<AnimationController> anim;   // runtime: the door's own controller

    void start() override;
    void update() override;
};

} // namespace paddock
