// Object ownership, tag index, look-ups and end-of-frame removal.
#include "platform/scene/World.h"

#include "platform/core/TimeSlack.h"

#include <algorithm>

namespace paddock {
namespace {

// Owns the object trees through two lists, scene roots and kept-alive roots, and keeps a tag index
// beside them. Removal has two stages: remove only queues a request, and applyRemovals later takes
// due objects out of their owner's list and destroys them. Destruction goes through destroy, which
// runs the detaching hooks over the whole tree before any of it is freed. Look-ups by name search
// both lists, while those by tag use the index that tagChanged maintains.
SceneObject* findInTree(const SceneObject& object, std::string_view name) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        SceneObject* c = object.child(i);
        if (c->name() == name) return c;
        if (SceneObject* found = findInTree(*c, name)) return found;
    }
    return nullptr;
}

void visitTree(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        visitTree(*object.child(i), visit);
}

} // namespace

World::World(Engine& engine) : engine_(&engine) {}

// The trees are emptied in the body, while the members are still alive, because each SceneObject
// destructor updates the tag index and the object count.
World::~World() {
    clearScene();
    while (!keptAlive_.empty()) {
        std::unique_ptr<SceneObject> last = std::move(keptAlive_.back());
        keptAlive_.pop_back();
        destroy(std::move(last));
    }
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *object;
    o.parent_ = parent;
    // Set directly, without refreshActiveInHierarchy: the new object has no components or children
    // to tell.
    o.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return o;
}

SceneObject* World::spawn(const Prefab& prefab, const Vec3& position, const Quat& rotation) {
    if (!prefab) return nullptr;
    SceneObject& copy = prefab.source->instantiate(*this);
    copy.setPosition(position);
    copy.setRotation(rotation);
    return &copy;
}

void World::remove(SceneObject& object, float delay) {
    // Only an immediate request sets the flag now; a delayed one leaves removalPending() false
    // until destroy runs. Either way the object stays in the tree until applyRemovals.
    if (delay <= 0) object.removalPending_ = true;
    // A delay of 2 at time 10 is due at 12; a negative delay counts as zero and is due at 10.
    removals_.push_back({&object, now_ + std::max(0.0, static_cast<double>(delay))});
}

void World::keepAlive(SceneObject& object) {
    if (object.keptAlive_) return;
    // Becoming a root first keeps the world pose and puts the object in roots_, where takeOut
    // looks while keptAlive_ is still false. The flag is therefore set only after takeOut.
    object.setParent(nullptr);
    std::unique_ptr<SceneObject> self = takeOut(object);
    object.keptAlive_ = true;
    keptAlive_.push_back(std::move(self));
}

SceneObject* World::findWithTag(TagId tag) const {
    if (tag.index() >= tagIndex_.size()) return nullptr;
    // Entries stand in the order the tag was given, so the first active one wins. Tag index 0 is
    // never filed by tagChanged and so finds nothing.
    for (SceneObject* o : tagIndex_[tag.index()])
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(TagId tag) const {
    std::vector<SceneObject*> out;
    if (tag.index() < tagIndex_.size())
        for (SceneObject* o : tagIndex_[tag.index()])
            if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

SceneObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.starts_with('/')) {
        std::string_view rest = nameOrPath.substr(1);
        const std::size_t slash = rest.find('/');
        const std::string_view first = rest.substr(0, slash);
        SceneObject* current = nullptr;
        for (const auto* list : {&roots_, &keptAlive_})
            for (const auto& r : *list)
                if (!current && r->name() == first) current = r.get();
        // For "/Root/Child", first is "Root" and the loop below resolves "Child" among its direct
        // children. A trailing slash, as in "/Root/", leaves rest empty and returns the root
        // itself.
        if (slash == std::string_view::npos || !current) return current;
        rest = rest.substr(slash + 1);
        while (current && !rest.empty()) {
            const std::size_t next = rest.find('/');
            current = current->findChild(rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        }
        return current;
    }
    // A plain name is searched depth first, scene roots before kept-alive ones, and inactive
    // objects are found too, unlike in the tag look-ups.
    for (const auto* list : {&roots_, &keptAlive_})
        for (const auto& r : *list) {
            if (r->name() == nameOrPath) return r.get();
            if (SceneObject* found = findInTree(*r, nameOrPath)) return found;
        }
    return nullptr;
}

void World::forEachObject(const std::function<void(SceneObject&)>& visit) const {
    for (const auto* list : {&roots_, &keptAlive_})
        for (std::size_t i = 0; i < list->size(); ++i)
            visitTree(*(*list)[i], visit);
}

void World::applyRemovals(double scaledTime) {
    bool removedAny = true;
    while (removedAny) {
        removedAny = false;
        for (std::size_t i = 0; i < removals_.size(); ++i) {
            if (removals_[i].due > scaledTime + kTimeSlack) continue;
            SceneObject* o = removals_[i].object.get();
            // Cleared before destroy, whose hooks may queue further removals and so reallocate
            // removals_; this is also why the loop goes by index. The empty handle marks the entry
            // for the erase below.
            removals_[i].object = nullptr;
            if (!o) continue;
            destroy(takeOut(*o));
            removedAny = true;
        }
        std::erase_if(removals_, [](const PendingRemoval& r) { return !r.object; });
    }
}

void World::clearScene() {
    // Each root leaves the list before its hooks run, and testing for empty each time also catches
    // roots that the hooks create.
    while (!roots_.empty()) {
        std::unique_ptr<SceneObject> last = std::move(roots_.back());
        roots_.pop_back();
        destroy(std::move(last));
    }
}

void World::tagChanged(SceneObject& object, TagId from, TagId to) {
    if (from.index() != 0 && from.index() < tagIndex_.size()) std::erase(tagIndex_[from.index()], &object);
    if (to.index() != 0) {
        if (to.index() >= tagIndex_.size()) tagIndex_.resize(to.index() + 1);
        tagIndex_[to.index()].push_back(&object);
    }
}

void World::detachTree(SceneObject& object) {
    // Children are detached before their parent's own components, so the deepest hooks run first.
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        detachTree(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        object.components_[i]->detaching();
}

void World::destroy(std::unique_ptr<SceneObject> object) {
    // Hooks see the object still standing (a collider's partners hear the leave), then it goes.
    object->removalPending_ = true;
    // The parameter owns the object, so the tree is freed on return, once every hook in it has
    // run.
    detachTree(*object);
}

// The object must be in the list that its parent_ and keptAlive_ name, since the search result is
// used unchecked. parent_ is left as it was, so detaching hooks can still read world positions
// through it.
std::unique_ptr<SceneObject> World::takeOut(SceneObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : (object.keptAlive_ ? keptAlive_ : roots_);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    return self;
}

} // namespace paddock
