// The props' scene contracts, one line per problem.
#include "props/PropsSceneChecks.h"

#include "level/LevelManager.h"
#include "level/Names.h"
#include "platform/animation/AnimationController.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/components/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "props/ArrowPointer.h"
#include "props/Bullet.h"
#include "props/CameraFollow.h"
#include "props/GarageDoorController.h"
#include "props/LookAtCamera.h"
#include "props/Lookat.h"
#include "props/MainDoor.h"
#include "props/changeRotationOnce.h"
#include "props/changeenv.h"
#include "props/changehouse.h"
#include "props/cutSceneHazelens.h"
#include "props/revolveingg.h"
#include "props/rotateTowards.h"

#include <set>

namespace paddock {
namespace {

using Problems = std::vector<std::string>;

// The flag must match exactly: volumes ask for true, solid bodies for false. An object carrying
// both kinds satisfies either question.
bool hasCollider(const SceneObject& o, bool trigger) {
    for (const Collider* c : o.getComponents<Collider>())
        if (c->isTrigger == trigger) return true;
    return false;
}

// Accepts null so that callers can pass a failed component lookup straight in. A parameter of the
// right name but another kind counts as missing.
bool hasIntParameter(const AnimationController* animator, const char* name) {
    if (!animator) return false;
    auto it = animator->parameters.find(name);
    return it != animator->parameters.end() && it->second.kind == AnimatorParameter::Kind::Int;
}

void unset(const SceneObject& o, const char* field, Problems& problems) {
    problems.push_back(o.path() + ": " + field + " is not set");
}

void checkGarageDoor(const SceneObject& o, const GarageDoorController& door, bool levelRunnerThere,
                     Problems& problems) {
    if (!hasCollider(o, true))
        problems.push_back(o.path() + ": GarageDoorController needs a trigger collider");
    if (!levelRunnerThere)
        problems.push_back(
            o.path() + ": GarageDoorController needs a LevelManager on an object tagged \"LevelManager\"");
    // The animator test below dereferences the door, so an unset one ends the check here; the two
    // problems above it are already recorded by then.
    if (!door.GarageDoor) return unset(o, "GarageDoorController.GarageDoor", problems);
    if (!hasIntParameter(door.GarageDoor->getComponent<AnimationController>(), anim::door))
        problems.push_back(o.path() + ": GarageDoorController.GarageDoor " + door.GarageDoor->path() +
                           " has no animation controller with the int parameter \"door\"");
}

void checkMainDoor(const SceneObject& o, Problems& problems) {
    if (!hasCollider(o, true)) problems.push_back(o.path() + ": MainDoor needs a trigger collider");
    const AnimationController* animator = nullptr;
    // The search stops at the nearest animation controller, starting with the object itself. If
    // that one lacks the parameter the door is reported, even when a controller further up has it.
    for (const SceneObject* up = &o; up && !animator; up = up->parent())
        animator = up->getComponent<AnimationController>();
    if (!hasIntParameter(animator, anim::MainDoor))
        problems.push_back(o.path() +
                           ": MainDoor needs an animation controller with the int parameter \"MainDoor\" "
                           "on its object or an ancestor");
}

// A checkpoint of the chain, the class that tags itself "CP". Known by its registered name: the props
// build on the level core only, not on the mission folder.
bool isCheckpoint(const SceneObject& o) {
    // The text must equal the registered class name. If the two drift apart no checkpoint is
    // recognised, and the arrow check then passes every level without a word.
    for (const auto& c : o.components())
        if (c->classInfo().name == "CheckPointSystem") return true;
    return false;
}

// The checkpoints of the arrow's level (its top-level object) must all stand in one chain, or the arrow
// points at whichever checkpoint started first. The shared arrow, a top-level object itself, rides through
// every level and hides where more than one checkpoint is active, so it has no level of its own to check.
void checkArrow(const SceneObject& o, Problems& problems) {
    const SceneObject* root = &o;
    while (root->parent())
        root = root->parent();
    // A chain is identified by the parent its checkpoints share, so this set holds parents, while
    // the strays are the checkpoints to report.
    std::set<const SceneObject*> chains;
    std::vector<const SceneObject*> strays;
    const auto visit = [&](const auto& self, const SceneObject& node) -> void {
        // The insert both records the parent and tells whether it is new, so only the first
        // checkpoint under each further parent is reported. With three checkpoints under A and
        // then two under B, A's first makes the size 1 and is accepted, B's first makes it 2 and
        // becomes a stray, and the rest fail the insert: one problem in all. Visiting order
        // decides which chain counts as the first. The parent test skips a checkpoint that is
        // itself the root.
        if (isCheckpoint(node) && node.parent() && chains.insert(node.parent()).second && chains.size() > 1)
            strays.push_back(&node);
        for (std::size_t i = 0; i < node.childCount(); ++i)
            self(self, *node.child(i));
    };
    // The lambda is handed to itself because it cannot name itself inside its own initialiser.
    visit(visit, *root);
    for (const SceneObject* stray : strays)
        problems.push_back(o.path() + ": ArrowPointer's level has checkpoints outside its one chain, at " +
                           stray->path());
}

void checkHouses(const SceneObject& o, const changehouse& selector, Problems& problems) {
    // A wrong count does not end the check; the entries that are there are still tested. A list of
    // two with the second unset gives two problems, "found 2" and houses[1].
    if (selector.houses.size() != changehouse::kGroups)
        problems.push_back(o.path() + ": changehouse.houses must list 3 house models, found " +
                           std::to_string(selector.houses.size()));
    for (std::size_t i = 0; i < selector.houses.size(); ++i)
        if (!selector.houses[i])
            problems.push_back(o.path() + ": changehouse.houses[" + std::to_string(i) + "] is not set");
}

// Whether some object has the tag and carries a component of type T.
template <class T>
bool sceneHas(const World& world, TagId tag) {
    // The tag and the component must be on the same object; finding them on two different ones
    // does not count. The walk goes on after a match, as the callback only sets the flag.
    bool found = false;
    world.forEachObject([&](SceneObject& o) {
        if (o.compareTag(tag) && o.getComponent<T>()) found = true;
    });
    return found;
}

} // namespace

void checkPropsScene(const World& world, std::vector<std::string>& problems) {
    // Both answers are gathered before the main walk, so a camera or level runner visited after
    // the prop that needs it still counts, and the whole world is not searched again for each
    // prop.
    const bool mainCameraThere = sceneHas<Camera>(world, TagId("MainCamera"));
    const bool levelRunnerThere = sceneHas<LevelManager>(world, tags::LevelManager);
    // The tests are independent of one another, so an object with several of these behaviours, or
    // several faults in one, adds a line for each.
    world.forEachObject([&](SceneObject& o) {
        if (const auto* door = o.getComponent<GarageDoorController>())
            checkGarageDoor(o, *door, levelRunnerThere, problems);
        if (o.getComponent<MainDoor>()) checkMainDoor(o, problems);
        if (const auto* follow = o.getComponent<CameraFollow>(); follow && !follow->target)
            unset(o, "CameraFollow.target", problems);
        // An empty camera is a problem only when there is no tagged main camera to fall back on.
        if (const auto* billboard = o.getComponent<LookAtCamera>();
            billboard && !billboard->lookAtCamera && !mainCameraThere)
            problems.push_back(o.path() +
                               ": LookAtCamera.lookAtCamera is empty and no camera is tagged \"MainCamera\"");
        if (o.getComponent<ArrowPointer>()) checkArrow(o, problems);
        if (const auto* lens = o.getComponent<cutSceneHazelens>(); lens && !lens->mainCam)
            unset(o, "cutSceneHazelens.mainCam", problems);
        if (const auto* selector = o.getComponent<changehouse>()) checkHouses(o, *selector, problems);
        if (const auto* swap = o.getComponent<changeenv>()) {
            if (!hasCollider(o, true)) problems.push_back(o.path() + ": changeenv needs a trigger collider");
            if (!swap->env1) unset(o, "changeenv.env1", problems);
            if (!swap->env2) unset(o, "changeenv.env2", problems);
        }
        // Zero passes; only a negative delay is reported.
        if (const auto* timed = o.getComponent<Lookat>(); timed && timed->destroytime < 0)
            problems.push_back(o.path() + ": Lookat.destroytime must not be negative");
        // The word "class" is needed because a function of the same name would otherwise hide the
        // type.
        if (const auto* turner = o.getComponent<class rotateTowards>(); turner && !turner->targetPos)
            unset(o, "rotateTowards.targetPos", problems);
        if (const auto* once = o.getComponent<changeRotationOnce>()) {
            if (!once->myObj) unset(o, "changeRotationOnce.myObj", problems);
            if (!once->myTarget) unset(o, "changeRotationOnce.myTarget", problems);
        }
        if (o.getComponent<revolveingg>() && !o.getComponent<RectTransform>())
            problems.push_back(o.path() + ": revolveingg needs a RectTransform on its object");
        // A trigger alone does not satisfy this: the bullet's early removal hangs on its collision
        // callback, and otherwise only its life time ends it.
        if (o.getComponent<Bullet>() && !hasCollider(o, false))
            problems.push_back(o.path() + ": Bullet needs a collider that is not a trigger");
    });
}

} // namespace paddock
