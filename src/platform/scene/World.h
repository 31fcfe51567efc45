// The scene graph of the running scene: owns the root objects and the keep-alive objects that survive
// scene loads, indexes objects by tag, and applies removals at the end of the frame.
#pragma once

#include "platform/core/Tags.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace paddock {

class Engine;

class World {
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return *engine_; }

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A copy of a template at a world position and rotation, as a root object.
    SceneObject* spawn(const Prefab& prefab, const Vec3& position, const Quat& rotation);

    // Scaled time, set by the frame loop; delayed removals count from it.
    void setClock(double scaledTime) { now_ = scaledTime; }

    // Removal takes effect at the end of the frame (or of the frame in which `delay` scaled seconds
    // have passed); until then the object stays in place.
    void remove(SceneObject& object, float delay = 0.0f);
    // The object (a root) survives scene loads.
    void keepAlive(SceneObject& object);

    std::span<const std::unique_ptr<SceneObject>> roots() const { return roots_; }
    std::span<const std::unique_ptr<SceneObject>> keptAlive() const { return keptAlive_; }

    // The first object with the tag that is active in the hierarchy, in the order objects got the tag.
    SceneObject* findWithTag(TagId tag) const;
    SceneObject* findWithTag(std::string_view tag) const { return findWithTag(TagId(tag)); }
    std::vector<SceneObject*> findAllWithTag(TagId tag) const;
    // By "/Root/Child" path, or by name anywhere (depth first, scene order, active or not).
    SceneObject* find(std::string_view nameOrPath) const;
    // Depth first over the scene, then the keep-alive objects.
    void forEachObject(const std::function<void(SceneObject&)>& visit) const;
    template <class T>
    T* findComponent() const;

    // End of frame: applies due removals, including those asked for while removing.
    void applyRemovals(double scaledTime);
    // Destroys every object but the keep-alive ones (a scene load).
    void clearScene();
    std::size_t objectCount() const { return objectCount_; }

private:
    friend class SceneObject;
    void tagChanged(SceneObject& object, TagId from, TagId to);
    void destroy(std::unique_ptr<SceneObject> object);
    void detachTree(SceneObject& object);
    std::unique_ptr<SceneObject> takeOut(SceneObject& object);

    struct PendingRemoval {
        Ref<SceneObject> object;
        double due;
    };

    Engine* engine_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> keptAlive_;
    std::vector<std::vector<SceneObject*>> tagIndex_;
    std::vector<PendingRemoval> removals_;
    std::size_t objectCount_ = 0;
    double now_ = 0;
};

template <class T>
T* World::findComponent() const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!found && o.activeInHierarchy()) found = o.getComponent<T>();
    });
    return found;
}

} // namespace paddock
