// Test support for the horse-care, follower, race and chores behaviours: an engine with hand-placed
// objects (a horse tagged "Animal" on a kinematic body, trigger volumes, rivals), stepped by hand.
#pragma once

#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

#include <string>

namespace paddock::test {

struct AnimalsRig {
    Engine engine;

    SceneObject& object(const std::string& name, Vec3 position = Vec3(0.0f), const char* tag = nullptr,
                        SceneObject* parent = nullptr) {
        SceneObject& o = engine.world().createObject(name, parent);
        o.localPosition = position;
        if (tag) o.setTag(TagId(tag));
        return o;
    }
    // A trigger box of `size` on `o`.
    BoxCollider& volume(SceneObject& o, Vec3 size = Vec3(2.0f)) {
        BoxCollider& box = o.addComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return box;
    }
    // An object that meets volumes: a kinematic body with a trigger box, moved by the test.
    SceneObject& mover(const std::string& name, Vec3 position, const char* tag) {
        SceneObject& o = object(name, position, tag);
        o.addComponent<PhysicsBody>().isKinematic = true;
        volume(o, Vec3(1.0f));
        return o;
    }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
};

} // namespace paddock::test
