// Checkpoint animation names against the player's animation controller.
#include "mission/CheckpointAnimationCheck.h"

#include "level/LevelManager.h"
#include "mission/CheckPointSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/World.h"

namespace paddock {
namespace {

const AnimationController* playerAnimatorFor(const SceneObject& checkpoint, const LevelManager* onlyRunner) {
    const SceneObject* root = &checkpoint;
    while (root->parent())
        root = root->parent();
    const LevelManager* runner = root->getComponentInChildren<LevelManager>();
    if (!runner) runner = onlyRunner;
    return runner ? runner->PlayerAnimator.get() : nullptr;
}

// The animation states and the bool parameter a checkpoint's action plays, by field name.
std::vector<std::pair<const char*, std::string>> statesPlayed(const CheckPointSystem& c) {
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
    if (runners != 1) onlyRunner = nullptr;

    world.forEachObject([&](SceneObject& o) {
        const auto* checkpoint = o.getComponent<CheckPointSystem>();
        if (!checkpoint) return;
        const AnimationController* animator = playerAnimatorFor(o, onlyRunner);
        if (!animator) return; // the level checks report a runner without a player animator
        const std::string controller = animator->object().path();
        for (const auto& [field, state] : statesPlayed(*checkpoint))
            if (!state.empty() && !animator->hasState(state))
                problems.push_back(o.path() + ": CheckPointSystem." + field + " \"" + state +
                                   "\" is not a state of the player's animation controller on " + controller);
        if (checkpoint->checkPointType == CheckPoint::animation && !checkpoint->paraname.empty()) {
            auto it = animator->parameters.find(checkpoint->paraname);
            if (it == animator->parameters.end() || it->second.kind != AnimatorParameter::Kind::Bool)
                problems.push_back(o.path() + ": CheckPointSystem.paraname \"" + checkpoint->paraname +
                                   "\" is not a bool parameter of the player's animation controller on " +
                                   controller);
        }
    });
}

} // namespace paddock
