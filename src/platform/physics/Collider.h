// Box and sphere colliders. A collider on an active object with the component enabled takes part in the
// physics steps; a trigger collider reports enter, stay and leave to the behaviours of both objects.
// A pair is only tested when at least one side belongs to a physics body, as static scenery never meets
// static scenery.
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace paddock {

class PhysicsBody;
class PhysicsWorld;

struct WorldBox {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;
};

class Collider : public Component {
public:
    Vec3 center{0.0f};
    bool isTrigger = false;

    // The physics body this collider moves with: on its own object or the nearest ancestor.
    PhysicsBody* attachedBody() const;
    // Bounds in world space, for the broadphase.
    virtual void worldBounds(Vec3& min, Vec3& max) const = 0;
    bool overlaps(const Collider& other) const;
    std::uint32_t physicsIndex() const { return physicsIndex_; }

protected:
    template <class T>
    static void describeCollider(ClassBuilder<T>& c) {
        c.field("center", &Collider::center, "offset of the volume from the object, in local space");
        c.field("isTrigger", &Collider::isTrigger, "a trigger volume reports enter, stay and leave");
    }
    void attached() override;
    void detaching() override;
    virtual bool isSphere() const = 0;

private:
    friend class PhysicsWorld;
    std::uint32_t physicsIndex_ = 0;
};

class BoxCollider : public Collider {
public:
    static constexpr const char* className = "BoxCollider";
    static void describe(ClassBuilder<BoxCollider>& c);

    Vec3 size{1.0f};
    WorldBox worldBox() const;
    void worldBounds(Vec3& min, Vec3& max) const override;

protected:
    bool isSphere() const override { return false; }
};

class SphereCollider : public Collider {
public:
    static constexpr const char* className = "SphereCollider";
    static void describe(ClassBuilder<SphereCollider>& c);

    float radius = 0.5f;
    Vec3 worldCenter() const;
    float worldRadius() const;
    void worldBounds(Vec3& min, Vec3& max) const override;

protected:
    bool isSphere() const override { return true; }
};

} // namespace paddock
