// A one-shot walker: at start it gives its navigation agent its speed and the destination's position,
// once; a later move of the destination is not followed. Without an agent it logs "null".
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class NavAgent;

class navmesh : public Behaviour {
public:
    static constexpr const char* className = "navmesh";
    static void describe(ClassBuilder<navmesh>& c);

    Ref<SceneObject> desti;      // where to walk; may be empty
    Ref<NavAgent> _navMeshAgent; // runtime: the object's own agent
    float speed = 1;             // units per second

    void start() override;

private:
    void SetDestination();
};

} // namespace paddock
