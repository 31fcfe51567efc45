// The physics step: moves bodies, finds overlapping collider pairs through the broadphase, diffs them
// against the last step and sends trigger enter, stay and leave (and collision enter for solid pairs).
// Before the notices, movable bodies are pushed out of the solid colliders they ran into.
// A collider that is disabled or deactivated drops out at the next step, so its partners hear the leave;
// a removed collider's partners hear it at once, while the removed object still stands.
#pragma once

#include "platform/core/IndexPool.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/PairDiff.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace paddock {

class Collider;
class PhysicsBody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);

    void step(float dt);

private:
    enum class Event : std::uint8_t { Enter, Stay, Exit };
    struct Notice {
        std::uint32_t a, b;
        Event event;
    };
    void dispatch(const Notice& notice);
    static void notify(Collider& receiver, Collider& other, Event event, bool trigger);
    void syncProxies();
    // Pushes movable bodies out of solid colliders; true when any moved.
    bool separateSolids(const std::vector<OverlapPair>& pairs);

    struct Entry {
        Collider* collider = nullptr;
        std::optional<ProxyId> proxy; // in the broadphase while the collider is live
        PhysicsBody* body = nullptr;  // the body it moves with, as of the last sync
    };
    std::vector<Entry> colliders_; // by physics index, the broadphase's user value; index 0 is unused
    IndexPool indices_{1};
    std::vector<PhysicsBody*> bodies_;
    Broadphase broadphase_;
    PairDiff diff_;
    std::vector<OverlapPair> touching_;
    std::vector<Notice> notices_;
    std::vector<Notice> removalNotices_;
};

} // namespace paddock
