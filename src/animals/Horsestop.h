// A start hold: at scene start the horse's body is braked with a drag of 100 and the intro camera shows
// for `time` seconds; then the camera goes and the drag is set to 0.05, whatever it was before.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Camera;

class Horsestop : public Behaviour {
public:
    static constexpr const char* className = "Horsestop";
    static void describe(ClassBuilder<Horsestop>& c);
    static constexpr float kHoldDrag = 100.0f;
    static constexpr float kReleaseDrag = 0.05f;

    Ref<SceneObject> car; // the body to hold, normally the player's horse
    int time = 0;         // hold time in whole seconds
    Ref<Camera> cam;      // the intro camera, may be empty

    void start() override;
    Sequence stop();
};

} // namespace paddock
