// The one-shot walker's start.
#include "animals/navmesh.h"

#include "platform/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

void navmesh::describe(ClassBuilder<navmesh>& c) {
    c.field("desti", &navmesh::desti, "the destination, given once at start");
    c.runtime("_navMeshAgent", &navmesh::_navMeshAgent, "the object's own navigation agent");
    c.field("speed", &navmesh::speed, "the agent's speed, units per second");
}

void navmesh::start() {
    _navMeshAgent = object().getComponent<NavAgent>();
    // Returning here matters because SetDestination() uses the agent without checking it.
    if (!_navMeshAgent) {
        engine().log().line("null");
        return;
    }
    // The agent has its speed before it is given somewhere to go.
    _navMeshAgent->speed = speed;
    SetDestination();
}

void navmesh::SetDestination() {
    // Without a destination the agent keeps its new speed but gets no target from here.
    if (desti) _navMeshAgent->setDestination(desti->position());
}

} // namespace paddock
