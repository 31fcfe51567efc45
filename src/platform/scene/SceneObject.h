// A scene object: name, tag, active flag, transform and components. Its parent owns it (the world owns
// the roots). World-space values are computed from the parent chain on demand.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Slots.h"
#include "platform/core/Tags.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace paddock {

class World;

class SceneObject : public Tracked {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    TagId tagId() const { return tag_; }
    const std::string& tag() const { return tag_.name(); }
    bool compareTag(TagId tag) const { return tag_ == tag; }
    void setTag(TagId tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Removal was requested; the object goes at the end of the frame.
    bool removalPending() const { return removalPending_; }
    // The object survives scene loads: it is, or lies under, a keep-alive root (the fader, the ad panel).
    bool outlivesScene() const;

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    SceneObject* findChild(std::string_view name) const;
    std::size_t siblingIndex() const;
    // Moves this object under `parent` (nullptr: a root), keeping its world position and rotation.
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    // "/Root/Child/Grandchild".
    std::string path() const;

    // Transform, local to the parent.
    Vec3 localPosition{0.0f};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1.0f};

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    Vec3 lossyScale() const;
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 transformPoint(const Vec3& local) const;
    // World position, rotation and lossy scale in one walk of the parent chain, computed exactly as
    // position(), rotation() and lossyScale() compute them.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec3 transformPoint(const Vec3& local) const { return position + rotation * (scale * local); }
    };
    WorldPose worldPose() const;

    void lookAt(const Vec3& target, const Vec3& worldUp = kUp);
    // Turns the object about `axis` through `point` by `degrees`, moving and rotating it.
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const Vec3& eulerDegrees) {
        localRotation = glm::normalize(localRotation * quatFromEuler(eulerDegrees));
    }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren() const;
    template <class T>
    std::vector<T*> getComponents() const;
    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    Component& attach(std::unique_ptr<Component> component, const ClassInfo& info);

private:
    friend class World;
    void refreshActiveInHierarchy(bool parentActive);
    void forEachInSubtree(const auto& visit);

    World* world_;
    std::string name_;
    TagId tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool removalPending_ = false;
    bool keptAlive_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
const ClassInfo& classInfoOf();

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(attach(std::move(component), classInfoOf<T>()));
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->getComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

} // namespace paddock
