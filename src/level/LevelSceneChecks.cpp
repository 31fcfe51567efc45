// The level scene's contracts, one line per problem, each naming the object's path.
#include "level/LevelSceneChecks.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/LevelStartCutscene.h"
#include "level/Names.h"
#include "level/ObjectiveManager.h"
#include "platform/animation/AnimationController.h"
#include "platform/scene/World.h"

namespace paddock {
namespace {

void checkGameManager(const SceneObject& o, const GameManager& gm, std::vector<std::string>& problems) {
    const std::string at = o.path() + ": ";
    if (!o.compareTag(tags::GameManager))
        problems.push_back(at + "the GameManager's object must be tagged \"GameManager\"");
    if (!o.getComponent<HUD_PopupManager>())
        problems.push_back(at + "the GameManager needs a HUD_PopupManager beside it");
    if (!gm.hudPopupManager) problems.push_back(at + "GameManager.hudPopupManager is not set");
    for (std::size_t i = 0; i < gm.player.size(); ++i) {
        const SceneObject* horse = gm.player[i].get();
        const std::string entry = at + "GameManager.player[" + std::to_string(i) + "] ";
        if (!horse) {
            problems.push_back(entry + "is not set");
            continue;
        }
        if (!horse->compareTag(tags::Animal))
            problems.push_back(entry + horse->path() + " is not tagged \"Animal\"");
        const auto* animator = horse->getComponent<AnimationController>();
        for (const char* state : {anim::H_Drink, anim::H_Eat})
            if (!animator || !animator->hasState(state))
                problems.push_back(entry + horse->path() + " has no animation state \"" + state + "\"");
    }
}

void checkLevelManager(const SceneObject& o, const LevelManager& lm, std::vector<std::string>& problems) {
    const std::string at = o.path() + ": ";
    if (!o.compareTag(tags::LevelManager))
        problems.push_back(at + "the LevelManager's object must be tagged \"LevelManager\"");
    if (!lm.gameManager) problems.push_back(at + "LevelManager.gameManager is not set");
    if (!lm.hudPopupManager) problems.push_back(at + "LevelManager.hudPopupManager is not set");
    if (!lm.objectiveManager) problems.push_back(at + "LevelManager.objectiveManager is not set");
    if (lm.UseLevelStartCutscene &&
        (!lm.LevelStartCutsceneCamera || !lm.LevelStartCutsceneCamera->getComponent<LevelStartCutscene>()))
        problems.push_back(
            at + "UseLevelStartCutscene is set but LevelStartCutsceneCamera carries no LevelStartCutscene");
}

} // namespace

void checkLevelScene(const World& world, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        if (const auto* gm = o.getComponent<GameManager>()) checkGameManager(o, *gm, problems);
        if (const auto* lm = o.getComponent<LevelManager>()) checkLevelManager(o, *lm, problems);
    });
}

} // namespace paddock
