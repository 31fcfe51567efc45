// The scene contracts of feeding, followers, races and chores.
#include "animals/AnimalsSceneChecks.h"

#include "animals/Eatables.h"
#include "animals/active_next_chkpoint.h"
#include "animals/bedRoomDoorScript.h"
#include "animals/cat_teasing.h"
#include "animals/follow_script.h"
#include "animals/garbagDistance.h"
#include "animals/race.h"
#include "animals/stop_child.h"
#include "animals/stop_follower.h"
#include "animals/win_loose.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "level/Names.h"
#include "level/ObjectiveManager.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace paddock {
namespace {

// Climbs the parent links to the top of the tree; an object without a parent is its own root. The
// checks use it to match pieces within one tree, so two levels in the same scene don't answer for
// each other.
const SceneObject& rootOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent())
        root = root->parent();
    return *root;
}

// The objective names of the level runner under the same root, or nothing when there is none.
std::optional<std::vector<std::string>> objectivesOfLevel(const SceneObject& o) {
    const auto* runner = rootOf(o).getComponentInChildren<LevelManager>();
    // No runner, or a runner without an objective manager, gives nullopt rather than an empty
    // list. checkFinish skips the name test on nullopt, whereas against an empty list it reports
    // whatever name the finish line holds.
    if (!runner || !runner->objectiveManager) return std::nullopt;
    std::vector<std::string> names;
    for (int i = 0; i < runner->objectiveManager->getObjectivesCount(); ++i)
        names.push_back(runner->objectiveManager->getObjectiveName(i));
    return names;
}

// `horses` is the longest GameManager.player list that checkAnimalsScene found in the world. With
// 3 horses and 2 entries in Players the first problem is added; a list longer than `horses` is
// accepted.
void checkFollower(const SceneObject& o, const follow_script& f, std::size_t horses,
                   std::vector<std::string>& problems) {
    const std::string at = o.path() + ": follow_script.";
    if (f.Players.size() < horses)
        problems.push_back(at + "Players has " + std::to_string(f.Players.size()) + " entries, but " +
                           "\"CurrentItemInPlay\" can name any of GameManager.player's " +
                           std::to_string(horses));
    // Walks the whole list, entries past `horses` included, and names the index of each empty one
    // so the designer can find it.
    for (std::size_t i = 0; i < f.Players.size(); ++i)
        if (!f.Players[i]) problems.push_back(at + "Players[" + std::to_string(i) + "] is not set");
    if (!o.getComponent<Collider>())
        problems.push_back(o.path() + ": a follower needs a collider the horse touches");
}

// Shared by stop_child and stop_follower: `what` is the field name put into the message, and
// `needsAnimator` is true just for stop_follower. The path in front is that of the object holding
// the field, not of the follower.
void checkFollowerTarget(const SceneObject& o, const char* what, const Ref<SceneObject>& follower,
                         bool needsAnimator, std::vector<std::string>& problems) {
    const std::string at = o.path() + ": " + what + " ";
    // An empty reference ends the check here because the tests below read through it. Those tests
    // don't depend on each other, so one follower can add several problems.
    if (!follower) {
        problems.push_back(at + "is not set");
        return;
    }
    if (!follower->getComponent<follow_script>())
        problems.push_back(at + follower->path() + " has no follow_script");
    if (!follower->getComponent<BoxCollider>())
        problems.push_back(at + follower->path() + " has no BoxCollider");
    if (needsAnimator && !follower->getComponent<AnimationController>())
        problems.push_back(at + follower->path() + " has no AnimationController");
}

// The collider must be on the finish line's own object, as getComponent is asked of `o` itself.
// The objective name is looked up in the level under the same root, and that test is skipped when
// the level offers no objective list.
void checkFinish(const SceneObject& o, const win_loose& w, std::vector<std::string>& problems) {
    const std::string at = o.path() + ": ";
    if (!o.getComponent<BoxCollider>())
        problems.push_back(at + "a win_loose finish line needs its own BoxCollider");
    const auto objectives = objectivesOfLevel(o);
    // The comparison is exact, so a difference in case or a trailing space counts as an unknown
    // objective.
    if (objectives && std::find(objectives->begin(), objectives->end(), w.Obj_name) == objectives->end())
        problems.push_back(at + "win_loose.Obj_name \"" + w.Obj_name + "\" names no objective of its level");
}

} // namespace

// Works in two walks over the world and then a few lookups by name. The horse count must be
// complete before a follower is checked, since a GameManager may come later in the walk than the
// follower. Problems are appended; whatever the caller already collected stays.
void checkAnimalsScene(const World& world, std::vector<std::string>& problems) {
    std::size_t horses = 0;
    world.forEachObject([&](SceneObject& o) {
        // With several game managers the largest list counts: lists of 2 and 4 horses hold every
        // follower to 4. Without a game manager the count stays 0 and the length test in
        // checkFollower can't report.
        if (const auto* gm = o.getComponent<GameManager>()) horses = std::max(horses, gm->player.size());
    });
    // Set during the second walk and read after it, so a missing father model or character is
    // reported once for the scene and not once for each dust spot.
    bool dustSpots = false;
    world.forEachObject([&](SceneObject& o) {
        const std::string at = o.path() + ": ";
        if (const auto* f = o.getComponent<follow_script>()) checkFollower(o, *f, horses, problems);
        if (const auto* s = o.getComponent<stop_child>())
            checkFollowerTarget(o, "stop_child.Child", s->Child, false, problems);
        if (const auto* s = o.getComponent<stop_follower>())
            checkFollowerTarget(o, "stop_follower.Mate", s->Mate, true, problems);
        if (const auto* w = o.getComponent<win_loose>()) checkFinish(o, *w, problems);
        if (const auto* e = o.getComponent<Eatables>())
            for (std::size_t i = 0; i < e->no_of_eatables.size(); ++i)
                if (!e->no_of_eatables[i])
                    problems.push_back(at + "Eatables.no_of_eatables[" + std::to_string(i) + "] is not set");
        // The tag and the link to the next marker are tested separately, so a marker lacking both
        // gives two lines.
        if (const auto* m = o.getComponent<active_next_chkpoint>()) {
            if (!o.compareTag(tags::checkpoint))
                problems.push_back(at + "a route marker must be tagged \"checkpoint\"");
            if (!m->next_chk_pint) problems.push_back(at + "active_next_chkpoint.next_chk_pint is not set");
        }
        if (o.getComponent<race>() && !o.compareTag(tags::racer))
            problems.push_back(at + "a running rival must be tagged \"racer\"");
        if (o.getComponent<garbagDistance>()) dustSpots = true;
        if (o.getComponent<bedRoomDoorScript>()) {
            const auto* door = o.getComponent<AnimationController>();
            if (!door) problems.push_back(at + "the bedroom door needs an AnimationController for \"open\"");
            int spots = 0;
            // Held in a std::function with a name because the lambda calls itself for each child;
            // it captures itself and `spots` by reference.
            std::function<void(const SceneObject&)> count = [&](const SceneObject& n) {
                if (n.getComponent<garbagDistance>()) ++spots;
                for (std::size_t i = 0; i < n.childCount(); ++i)
                    count(*n.child(i));
            };
            // Counting starts at the root of the door's tree, so spots anywhere in that tree count
            // and spots under another root don't.
            count(rootOf(o));
            // The test is for equality: one spot too many is reported just like one too few.
            if (spots != bedRoomDoorScript::kDustSpots)
                problems.push_back(at + "the bedroom door's level holds " + std::to_string(spots) +
                                   " dust spots; the door opens only after exactly 6");
        }
        if (const auto* cat = o.getComponent<cat_teasing>()) {
            if (!cat->playerPos) problems.push_back(at + "cat_teasing.playerPos is not set");
            if (!cat->playerAnim) problems.push_back(at + "cat_teasing.playerAnim is not set");
            if (!o.getComponent<AnimationController>())
                problems.push_back(at + "the cat needs an AnimationController");
        }
    });
    if (dustSpots) {
        if (!world.find(garbagDistance::kFatherModel))
            problems.push_back(std::string("dust spots find the father's model by the name \"") +
                               garbagDistance::kFatherModel + "\", and the scene has no such object");
        const SceneObject* character = world.find(garbagDistance::kCharacter);
        // The null test comes first, so the component is asked for only when the object exists;
        // both failures share one message.
        if (!character || !character->getComponent<AnimationController>())
            problems.push_back(std::string("dust spots take the animation controller of \"") +
                               garbagDistance::kCharacter + "\", and the scene has no such object with one");
    }
}

} // namespace paddock
