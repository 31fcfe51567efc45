// Objects the player must see or reach, each with a drawn part.
#include "game/SeenObjectsCheck.h"

#include "animals/NM_MoveToDes.h"
#include "animals/follow_script.h"
#include "animals/stop_child.h"
#include "animals/stop_follower.h"
#include "level/GameManager.h"
#include "level/Names.h"
#include "mission/CheckPointSystem.h"
#include "mission/SimpleCheckpoint.h"
#include "platform/components/Camera.h"
#include "platform/components/RenderShape.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <utility>

namespace paddock {
namespace {

bool drawn(const SceneObject& o) {
    return o.getComponentInChildren<RenderShape>() != nullptr;
}

// What a checkpoint may switch on without drawing it: a piece of the UI, a camera the view switches to,
// or a script it starts (behaviours with no volume to reach).
bool needsNoShape(const SceneObject& o) {
    for (const SceneObject* up = &o; up; up = up->parent())
        if (up->getComponent<Canvas>() || up->getComponent<RectTransform>()) return true;
    if (o.getComponentInChildren<Canvas>() || o.getComponentInChildren<Camera>()) return true;
    return o.getComponent<Behaviour>() && !o.getComponentInChildren<Collider>();
}

// What the player needs the object for, by its tag and behaviours; empty when nothing.
std::string roleOf(const SceneObject& o) {
    if (o.compareTag(tags::Animal)) return "the player's horse";
    if (o.compareTag(tags::PlayerVehicle)) return "the player's vehicle";
    if (o.compareTag(tags::racer) || o.compareTag(tags::Rival)) return "a rival";
    if (o.compareTag(tags::lion) || o.getComponent<NM_MoveToDes>()) return "the predator";
    if (o.compareTag(tags::criminal)) return "the runaway";
    if (o.getComponent<follow_script>()) return "a foal";
    if (o.getComponent<CheckPointSystem>() || o.getComponent<SimpleCheckpoint>()) return "a checkpoint";
    if (o.compareTag(tags::checkpoint)) return "a race marker";
    if (o.compareTag(tags::water)) return "a water volume";
    if (o.compareTag(tags::meat)) return "a food volume";
    if (o.getComponent<stop_child>() || o.getComponent<stop_follower>()) return "a home spot";
    return {};
}

} // namespace

void checkSeenObjectsDrawn(const World& world, std::vector<std::string>& problems) {
    std::map<const SceneObject*, std::string> switchedOn; // by a checkpoint, with the first one's path
    std::vector<const SceneObject*> order;
    world.forEachObject([&](SceneObject& o) {
        if (const auto* gm = o.getComponent<GameManager>())
            for (const Ref<SceneObject>& horse : gm->player)
                if (horse && !drawn(*horse) && roleOf(*horse).empty())
                    problems.push_back(horse->path() +
                                       ": the player's horse has no RenderShape on itself or a child");
        if (const auto* cp = o.getComponent<CheckPointSystem>())
            for (const SetActiveObjects& entry : cp->Objects)
                if (entry.state && entry.gameObject &&
                    switchedOn.emplace(entry.gameObject.get(), o.path()).second)
                    order.push_back(entry.gameObject.get());
    });
    world.forEachObject([&](SceneObject& o) {
        const std::string role = roleOf(o);
        if (!role.empty() && !drawn(o))
            problems.push_back(o.path() + ": " + role + " has no RenderShape on itself or a child");
    });
    for (const SceneObject* o : order)
        if (roleOf(*o).empty() && !drawn(*o) && !needsNoShape(*o))
            problems.push_back(o->path() + ": switched on by the checkpoint " + switchedOn[o] +
                               " but has no RenderShape on itself or a child");
}

} // namespace paddock
