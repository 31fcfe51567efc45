// The patrol walker's pick cycle.
#include "animals/NM_Patrol.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

void NM_Patrol::describe(ClassBuilder<NM_Patrol>& c) {
    c.field("points", &NM_Patrol::points, "the patrol points");
    c.field("destPoint", &NM_Patrol::destPoint, "index of the next point in order");
    c.runtime("agent", &NM_Patrol::agent, "the object's own navigation agent");
    c.field("MoveToStart", &NM_Patrol::MoveToStart, "advance to the next point after every pick, wrapping");
    c.field("isRandom", &NM_Patrol::isRandom, "pick a random point (never the last) instead");
    c.runtime("anim", &NM_Patrol::anim, "the object's own animation controller");
    c.runtime("go", &NM_Patrol::go, "a pick is pending");
}

void NM_Patrol::start() {
    agent = object().getComponent<NavAgent>();
    anim = object().getComponent<AnimationController>();
}

void NM_Patrol::update() {
    if (!agent) return;
    // The distance counts only once the path is ready. `go` is set before the sequence starts and
    // blocks further picks; without it, each frame of the 0.1 s wait would start another.
    if (!agent->pathPending && agent->remainingDistance < kArrived && !go) {
        go = true;
        startSequence(GotoNextPoint());
    }
    if (anim) {
        anim->setFloat("x", agent->velocity.x);
        anim->setFloat("y", agent->velocity.y);
    }
}

Sequence NM_Patrol::GotoNextPoint() {
    co_await seconds(kWait);
    const int count = static_cast<int>(points.size());
    // An empty list must be kept out, since the remainder by `count` below would divide by zero.
    if (count > 0 && agent) {
        // A destPoint set out of range by the scene is taken round the list rather than read past it.
        const int inOrder = ((destPoint % count) + count) % count;
        // In order with four points, a destPoint of 5 becomes 1, and -1 becomes 3. The random draw
        // covers indexes 0 to 2 there, as the upper bound is not drawn.
        const int index = isRandom ? engine().random().range(0, count - 1) : inOrder;
        if (const auto& point = points[static_cast<std::size_t>(index)])
            agent->setDestination(point->position());
        // Steps on from the wrapped index, so 3 of four points goes to 0. Without MoveToStart
        // destPoint stays, and an in-order walker is sent to the same point each time.
        if (MoveToStart) destPoint = (inOrder + 1) % count;
    }
    // Reached with an empty list too, so update can ask for a pick again later.
    go = false;
}

} // namespace paddock
