// The classes of the level runner, game manager, HUD, event camera; the class-level values of the level
// that the state dump lists; and the level scene's data checks.
#include "level/registerLevel.h"

#include "level/ArrowHint.h"
#include "level/AudioManager.h"
#include "level/ChangePlayerPosition.h"
#include "level/CutSceneManager.h"
#include "level/DialogueManager.h"
#include "level/EventCamera.h"
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/LevelSceneChecks.h"
#include "level/LevelStartCutscene.h"
#include "level/ObjectiveManager.h"
#include "level/PlayerController.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/behaviour/Statics.h"
#include "platform/data/SceneChecks.h"

namespace paddock {
namespace {

// Hands the level's pieces to three places: the component classes to the given registry, the
// class-level values to Statics, and the scene checks to SceneChecks. The values are added as
// functions, so each is read when its function is called, not at registration. The instance values
// go through pathOf, which gives the object's path, or a JSON null while no instance is set.
template <class T>
Json pathOf(const Ref<T>& instance) {
    return instance ? Json(instance->object().path()) : Json(nullptr);
}

} // namespace

void registerLevelClasses(ClassRegistry& registry) {
    registry.add<ObjectiveManager>();
    registry.add<LevelManager>();
    registry.add<LevelStartCutscene>();
    registry.add<GameManager>();
    registry.add<HUD_PopupManager>();
    registry.add<AudioManager>();
    registry.add<EventCamera>();
    registry.add<ArrowHint>();
    registry.add<ChangePlayerPosition>();
    registry.add<CutSceneManager>();
    registry.add<DialogueManager>();
    registry.add<PlayerController>();

    // The lambdas capture nothing and read the static member afresh on each call, so a later
    // change of instance shows up.
    Statics::add("GameManager.Instance", [] { return pathOf(GameManager::Instance); });
    Statics::add("GameManager.action", [] { return Json(GameManager::action); });
    Statics::add("LevelManager.Instance", [] { return pathOf(LevelManager::Instance); });
    Statics::add("HUD_PopupManager.Instance", [] { return pathOf(HUD_PopupManager::Instance); });
    // Only the function is handed over here; the checks need a World, which is passed when they
    // are run.
    SceneChecks::add(checkLevelScene);
}

} // namespace paddock
