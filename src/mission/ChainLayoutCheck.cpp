// Checks of the chain layout the checkpoints rely on.
#include "mission/ChainLayoutCheck.h"

#include "mission/CheckPointSystem.h"
#include "mission/ObjectiveComplete.h"
#include "mission/SimpleCheckpoint.h"
#include "mission/Transponder.h"
#include "platform/scene/World.h"

#include <set>

namespace paddock {
namespace {

// Walks a world and appends a line of text wherever the layout breaks what the checkpoint chain
// depends on. run visits each object, tests its effect setup and, for a chain link, hands the
// parent to checkChainParent, which goes over all the children, links or not. The world is only
// read; findings are added after whatever the vector already holds.
void checkChainParent(const SceneObject& parent, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const SceneObject& child = *parent.child(i);
        if (!ChainLayoutCheck::isChainLink(child))
            problems.push_back(child.path() +
                               ": a checkpoint chain's parent may hold only checkpoints, but " +
                               parent.path() + " also holds this object");
        else if (i > 0 && child.activeSelf())
            problems.push_back(child.path() +
                               ": only the first checkpoint of a chain may be active at start");
        else if (i == 0 && !child.activeSelf())
            problems.push_back(child.path() + ": the first checkpoint of a chain must be active at start");
    }
}

void checkEffect(const SceneObject& object, std::vector<std::string>& problems) {
    const auto* checkpoint = object.getComponent<CheckPointSystem>();
    // The two swap objects are demanded only when there is an effect to place; a swap without one
    // may have either object alone.
    if (!checkpoint || !checkpoint->ActionParticle) return;
    if (!checkpoint->AfterActionObject || !checkpoint->BeforeActionObject)
        problems.push_back(object.path() +
                           ": CheckPointSystem.ActionParticle needs both AfterActionObject (its " +
                           "place) and BeforeActionObject (its rotation)");
}

} // namespace

bool ChainLayoutCheck::isChainLink(const SceneObject& object) {
    return object.getComponent<CheckPointSystem>() || object.getComponent<Transponder>() ||
           object.getComponent<ObjectiveComplete>() || object.getComponent<SimpleCheckpoint>();
}

void ChainLayoutCheck::run(const World& world, std::vector<std::string>& problems) {
    std::set<const SceneObject*> parentsSeen;
    world.forEachObject([&](SceneObject& object) {
        checkEffect(object, problems);
        if (!isChainLink(object)) return;
        const SceneObject* parent = object.parent();
        // Without a parent there is no following sibling, so such a link could never advance.
        if (!parent) {
            problems.push_back(object.path() + ": a checkpoint must be a child of its chain's parent object");
            return;
        }
        // insert reports true only for a parent not seen before, so a chain of four links is
        // checked once and its problems are not listed four times.
        if (parentsSeen.insert(parent).second) checkChainParent(*parent, problems);
    });
}

} // namespace paddock
