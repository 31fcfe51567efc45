// Navigation data components: walkable boxes the navigation mesh is built on, obstacles cut out of it,
// and agents that are sent to a destination over it.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Walkable : public Component {
public:
    static constexpr const char* className = "Walkable";
    static void describe(ClassBuilder<Walkable>& c) {
        c.field("size", &Walkable::size, "edge lengths of the walkable box");
        c.field("center", &Walkable::center, "offset of the box from the object");
    }
    Vec3 size{1.0f};
    Vec3 center{0.0f};
};

class Obstacle : public Component {
public:
    static constexpr const char* className = "Obstacle";
    static void describe(ClassBuilder<Obstacle>& c) {
        c.field("size", &Obstacle::size, "edge lengths of the blocked box");
        c.field("center", &Obstacle::center, "offset of the box from the object");
    }
    Vec3 size{1.0f};
    Vec3 center{0.0f};
};

class NavAgent : public Component {
public:
    static constexpr const char* className = "NavAgent";
    static void describe(ClassBuilder<NavAgent>& c) {
        c.field("speed", &NavAgent::speed, "units per second along the path");
        c.field("radius", &NavAgent::radius, "how far the agent keeps from obstacles");
        c.runtime("destination", &NavAgent::destination, "where the agent is going");
        c.runtime("remainingDistance", &NavAgent::remainingDistance, "path length still to go");
        c.runtime("pathPending", &NavAgent::pathPending, "a path is being computed");
        c.runtime("velocity", &NavAgent::velocity, "current velocity");
    }
    float speed = 3.5f;
    float radius = 0.5f;
    Vec3 destination{0.0f};
    float remainingDistance = 0;
    bool pathPending = false;
    Vec3 velocity{0.0f};
};

} // namespace paddock
