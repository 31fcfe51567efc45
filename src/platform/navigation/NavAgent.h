// A navigation agent: sent to a destination, it walks a Detour path corridor over the navigation mesh at
// its speed, once per physics step, around obstacles. It reports what the game reads: the destination
// (snapped onto the mesh), whether a path is still pending (from the request until the next physics
// step plans it), the remaining distance along the path, and its velocity. An agent with no reachable
// path stands and says so once in the log. Moved by anything else, it replans from where it was put.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <memory>
#include <optional>

class dtPathCorridor;

namespace paddock {

class NavigationWorld;

class NavAgent : public Component {
public:
    static constexpr const char* className = "NavAgent";
    static void describe(ClassBuilder<NavAgent>& c) {
        c.field("speed", &NavAgent::speed, "units per second along the path");
        c.field("radius", &NavAgent::radius, "how far the agent keeps from obstacles (the mesh's own)");
        c.runtime("destination", &NavAgent::destination, "where the agent is going");
        c.runtime("remainingDistance", &NavAgent::remainingDistance, "path length still to go");
        c.runtime("pathPending", &NavAgent::pathPending, "a path is being computed");
        c.runtime("velocity", &NavAgent::velocity, "current velocity");
    }
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float radius = 0.5f;
    Vec3 destination{0.0f};
    float remainingDistance = 0;
    bool pathPending = false;
    Vec3 velocity{0.0f};

    void setDestination(const Vec3& target);
    bool hasPath() const { return walking_; }

    // Called by the navigation world.
    void step(NavigationWorld& nav, float dt);
    // The mesh was rebuilt: polygons are new, so the agent finds its place and path again.
    void meshRebuilt();

protected:
    void attached() override;
    void detaching() override;

private:
    bool place(NavigationWorld& nav);
    void plan(NavigationWorld& nav);
    void walk(NavigationWorld& nav, float dt);
    // The remaining distance of an agent that is not walking: straight to its destination.
    void measure();
    Vec3 corridorPosition() const;
    void stand();

    std::unique_ptr<dtPathCorridor> corridor_;
    Vec3 requested_{0.0f};
    Vec3 placedAt_{0.0f};
    bool hasDestination_ = false;
    bool placed_ = false;
    bool walking_ = false;
    bool offMeshSaid_ = false;
    std::optional<Vec3> unreachableSaid_;
};

} // namespace paddock
