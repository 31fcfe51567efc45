// Checkpoint animation names against the player's animation controller.
#include "mission/CheckpointAnimationCheck.h"

#include "level/LevelManager.h"
#include "mission/CheckPointSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <set>

namespace paddock {
namespace {

// The check walks the scene twice: the first pass looks for a sole level runner to fall back on,
// the second takes each checkpoint, resolves its runner and follows that to the player's animation
// controller. The names the checkpoint plays are then looked up there, and each mismatch is
// appended to the caller's list. A checkpoint for which no runner can be resolved is passed over
// without a message.
const LevelManager* runnerFor(const SceneObject& checkpoint, const LevelManager* onlyRunner) {
    const SceneObject* root = &checkpoint;
    while (root->parent())
        root = root->parent();
    const LevelManager* runner = root->getComponentInChildren<LevelManager>();
    return runner ? runner : onlyRunner;
}

// The animation states and the bool parameter a checkpoint's action plays, by field name.
std::vector<std::pair<const char*, std::string>> statesPlayed(const CheckPointSystem& c) {
    // The checkpoint type decides which field counts: animationname here, ActionAnimationName for
    // the two animating objective tasks. Every other combination gives an empty list, so no state
    // is looked up for it.
    if (c.checkPointType == CheckPoint::animation) return {{"animationname", c.animationname}};
    const bool animates = c.objectiveTaskType == ObjectiveTaskType::PickORPlace ||
                          c.objectiveTaskType == ObjectiveTaskType::OnlyAnimation;
    if (c.checkPointType == CheckPoint::ObjectiveTask && animates)
        return {{"ActionAnimationName", c.ActionAnimationName}};
    return {};
}

} // namespace

void CheckpointAnimationCheck::run(const World& world, std::vector<std::string>& problems) {
    const LevelManager* onlyRunner = nullptr;
    int runners = 0;
    world.forEachObject([&](SceneObject& o) {
        if (const auto* runner = o.getComponent<LevelManager>()) {
            onlyRunner = runner;
            ++runners;
        }
    });
    // The fallback must be unambiguous. With two runners the pass would leave the last one
    // visited, so it is cleared, and only checkpoints with a runner under their own root are
    // checked.
    if (runners != 1) onlyRunner = nullptr;

    std::set<const LevelManager*> reported; // a runner without an animator is named once
    world.forEachObject([&](SceneObject& o) {
        const auto* checkpoint = o.getComponent<CheckPointSystem>();
        if (!checkpoint) return;
        const LevelManager* runner = runnerFor(o, onlyRunner);
        if (!runner) return;
        const AnimationController* animator = runner->PlayerAnimator.get();
        const auto played = statesPlayed(*checkpoint);
        const bool plays =
            std::any_of(played.begin(), played.end(), [](const auto& p) { return !p.second.empty(); });
        if (!animator) {
            // plays is tested before the insert, so a checkpoint without names does not use up its
            // runner's single report.
            if (plays && reported.insert(runner).second)
                problems.push_back(runner->object().path() +
                                   ": LevelManager.PlayerAnimator is not set, but " + o.path() +
                                   " plays animations on the player");
            return;
        }
        const std::string controller = animator->object().path();
        for (const auto& [field, state] : played)
            if (!state.empty() && !animator->hasState(state))
                problems.push_back(o.path() + ": CheckPointSystem." + field + " \"" + state +
                                   "\" is not a state of the player's animation controller on " + controller);
        if (checkpoint->checkPointType == CheckPoint::animation && !checkpoint->paraname.empty()) {
            auto it = animator->parameters.find(checkpoint->paraname);
            // The end test comes first because the kind can only be read from a found entry.
            if (it == animator->parameters.end() || it->second.kind != AnimatorParameter::Kind::Bool)
                problems.push_back(o.path() + ": CheckPointSystem.paraname \"" + checkpoint->paraname +
                                   "\" is not a bool parameter of the player's animation controller on " +
                                   controller);
        }
    });
}

} // namespace paddock
