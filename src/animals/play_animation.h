// A drinking spot: the horse that steps in plays "H_drink" (lower-case d) at once. The designer-set
// `animation` text is kept for the scenes but never read.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class AnimationController;

class play_animation : public Behaviour {
public:
    static constexpr const char* className = "play_animation";
    static void describe(ClassBuilder<play_animation>& c);

    Ref<AnimationController> anim; // runtime: the controller of the horse that entered last
    std::string animation;         // not read

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
