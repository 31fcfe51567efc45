// A patrol walker: whenever its agent has arrived and no pick is pending, it waits 0.1 s and sends the
// agent to the next point, in order or at random (a random pick never draws the last point). It drives
// the floats "x" and "y" of its animation controller from the agent's velocity. Placed switched off.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class AnimationController;
class NavAgent;

class NM_Patrol : public Behaviour {
public:
    static constexpr const char* className = "NM_Patrol";
    static void describe(ClassBuilder<NM_Patrol>& c);
    static constexpr float kWait = 0.1f;
    static constexpr float kArrived = 0.5f;

    std::vector<Ref<SceneObject>> points; // the patrol points
    int destPoint = 0;                    // the next point in order
    Ref<NavAgent> agent;                  // runtime
    bool MoveToStart = false;             // advance destPoint after every pick, wrapping
    bool isRandom = false;                // pick at random instead of destPoint
    Ref<AnimationController> anim;        // runtime
    bool go = false;                      // runtime: a pick is pending

    void start() override;
    void update() override;

private:
    Sequence GotoNextPoint();
};

} // namespace paddock
