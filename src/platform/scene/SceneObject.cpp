// Scene object hierarchy, activation and transforms.
#include "platform/scene/SceneObject.h"

#include "platform/scene/World.h"

#include <algorithm>

namespace paddock {

// Keeps a tree of scene objects that stores local transforms and caches whether each object is
// active. World positions, rotations and scales are worked out by climbing the parents on demand,
// so moving a parent moves its subtree with no update pass. Activity travels downwards instead:
// setActive() and setParent() start refreshActiveInHierarchy(), which notifies the components of
// objects whose state flipped. Objects reach into their World for the object count, tag changes
// and root lists, so it must outlive them.
World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) refreshLiveState(); // scene data sets the flag before the component is attached
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    ++world_->objectCount_;
}

SceneObject::~SceneObject() {
    // Components, then children, are destroyed while this object's other members are still intact.
    components_.clear();
    children_.clear();
    world_->tagChanged(*this, tag_, TagId());
    --world_->objectCount_;
}

void SceneObject::setTag(TagId tag) {
    if (tag == tag_) return;
    world_->tagChanged(*this, tag_, tag);
    tag_ = tag;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // Descendants depend only on this result and their own flags, so an unchanged one ends the
    // walk. Switching on a child of an inactive parent stops here: true && false is still false.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks run below may change the hierarchy; walk stable copies.
    const std::vector<Component*> components = [this] {
        std::vector<Component*> list;
        for (const auto& c : components_)
            list.push_back(c.get());
        return list;
    }();
    for (Component* c : components)
        c->refreshLiveState();
    // The size and the flag are read afresh on each step, so a child appended by a hook is visited
    // too.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->refreshActiveInHierarchy(activeInHierarchy_);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

std::size_t SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return; // an object cannot become its own descendant
    // Both come from the parent chain, so they must be read before parent_ changes. Scale is not
    // saved: localScale stays, and the world scale may differ under the new parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    std::unique_ptr<SceneObject> self = world_->takeOut(*this);
    parent_ = parent;
    if (parent) keptAlive_ = false; // under a scene object it belongs to that scene
    (parent       ? parent->children_
     : keptAlive_ ? world_->keptAlive_
                  : world_->roots_)
        .push_back(std::move(self));
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

std::string SceneObject::path() const {
    std::string p = parent_ ? parent_->path() : std::string();
    return p + "/" + name_;
}

Vec3 SceneObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Vec3 SceneObject::transformPoint(const Vec3& local) const {
    return position() + rotation() * (lossyScale() * local);
}

SceneObject::WorldPose SceneObject::worldPose() const {
    // From the root down, in the order the recursive accessors multiply.
    constexpr std::size_t kDepth = 32;
    const SceneObject* chain[kDepth];
    std::size_t n = 0;
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (n == kDepth) return {position(), rotation(), lossyScale()}; // deeper than any scene: the slow way
        chain[n++] = o;
    }
    const SceneObject* root = chain[n - 1];
    WorldPose pose{root->localPosition, root->localRotation, root->localScale};
    // Starts just below the root: with n = 3 the body runs for i = 1, then 0; with n = 1 it does
    // not run.
    for (std::size_t i = n - 1; i-- > 0;) {
        const SceneObject* o = chain[i];
        // Position comes first because it needs the parent's rotation and scale, which the next
        // two lines overwrite with this object's own.
        pose.position = pose.position + pose.rotation * (pose.scale * o->localPosition);
        pose.rotation = pose.rotation * o->localRotation;
        pose.scale = pose.scale * o->localScale;
    }
    return pose;
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

void SceneObject::setPosition(const Vec3& world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 scale = parent_->lossyScale();
    // A zero parent scale on an axis would divide by zero below, so that axis is treated as
    // unscaled.
    for (int i = 0; i < 3; ++i)
        if (scale[i] == 0.0f) scale[i] = 1.0f;
    // Undoes transformPoint() in reverse order: subtract, unrotate, unscale. With an unrotated
    // parent at x = 10 and scale 2, world x = 16 gives local 3, and 10 + 2 * 3 is 16 again.
    localPosition = (glm::inverse(parent_->rotation()) * (world - parent_->position())) / scale;
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void SceneObject::setRotation(const Quat& world) {
    localRotation = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void SceneObject::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = target - position();
    // A target at nearly the same position gives no usable direction, so the rotation is kept.
    if (glm::length(direction) > 1e-6f) setRotation(lookRotation(direction, worldUp));
}

void SceneObject::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = angleAxis(degrees, axis);
    setPosition(point + turn * (position() - point));
    // Multiplying on the left turns about the world axis; rotate() multiplies on the right, about
    // the object's own axes.
    setRotation(turn * rotation());
}

bool SceneObject::outlivesScene() const {
    const SceneObject* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->keptAlive_;
}

Component& SceneObject::attach(std::unique_ptr<Component> component, const ClassInfo& info) {
    Component& c = *component;
    c.object_ = this;
    c.info_ = &info;
    components_.push_back(std::move(component));
    // Comes after the links are set and the component is stored, so attached() can use object()
    // and find its siblings. The reference survives the move, as only the owning pointer changes
    // hands.
    c.attached(); // a behaviour joins the frame loop's lists here
    return c;
}

} // namespace paddock
