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
#include "platform/ui/Button.h"

#include <set>

namespace paddock {
namespace {

// Gathers problems as text lines in one shared vector and carries on after each, so a single run
// reports them all. checkLevelScene drives it: one walk over the world checks each game manager
// and level runner on its own object, then a second stage looks at popups across the whole world.
// That stage first lists the popups, then searches every object for a button that belongs to the
// popup and does more than close the objectives.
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
            // An unset entry has no tag, path or animator to read, so the remaining checks are
            // skipped for it; the index still counts, so later entries keep their own numbers.
            continue;
        }
        if (!horse->compareTag(tags::Animal))
            problems.push_back(entry + horse->path() + " is not tagged \"Animal\"");
        const auto* animator = horse->getComponent<AnimationController>();
        // A horse without an AnimationController gets one line per state, since the null test
        // comes before hasState.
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
    // Only tested when the cutscene is in use. An unset camera and a camera without the component
    // give the same line, and the null test must come first.
    if (lm.UseLevelStartCutscene &&
        (!lm.LevelStartCutsceneCamera || !lm.LevelStartCutsceneCamera->getComponent<LevelStartCutscene>()))
        problems.push_back(
            at + "UseLevelStartCutscene is set but LevelStartCutsceneCamera carries no LevelStartCutscene");
    // A description of exactly kDescriptionFits characters still passes; one more is reported.
    const int characters = LevelManager::characterCount(lm.LevelDescription);
    if (characters > LevelManager::kDescriptionFits)
        problems.push_back(at + "LevelDescription has " + std::to_string(characters) + " characters; only " +
                           std::to_string(LevelManager::kDescriptionFits) + " are typed out " +
                           std::to_string(LevelManager::kReadingMs / 1000) + " s before its panel hides");
}

// The calls that only put the objective list away: a popup offering nothing else keeps the player stuck.
bool onlyClosesObjectives(const ButtonBinding& b) {
    // The names are matched exactly, so a binding with any other call counts as leading on.
    return b.call == "closeObjectivePopUp" || b.call == "onHideObjective";
}

// Climbs the parents from `o`, so root counts as within itself. A null `o` gives false, which lets
// belongsTo pass an unset targetObject.
bool within(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// A button belongs to a popup when it sits inside it or a click of it acts on the popup.
bool belongsTo(const SceneObject& buttonObject, const Button& button, const SceneObject& popup) {
    if (within(&buttonObject, popup)) return true;
    // A binding may name its target as an object or as a component; either one inside the popup
    // ties an outside button to it.
    for (const ButtonBinding& b : button.onClick)
        if (within(b.targetObject.get(), popup) || (b.target && within(&b.target->object(), popup)))
            return true;
    return false;
}

// Any pointer-down or pointer-up binding is enough, whatever it calls. Among click bindings one
// that does more than close the list suffices; a button with no bindings leads nowhere.
bool leadsOn(const Button& button) {
    if (!button.onPointerDown.empty() || !button.onPointerUp.empty()) return true;
    for (const ButtonBinding& b : button.onClick)
        if (!onlyClosesObjectives(b)) return true;
    return false;
}

// The popups a level shows: the game manager's pause, success and failure popups, and every object
// named "...Popup" in a level root (the parent of a LevelManager's object).
std::vector<const SceneObject*> levelPopups(const World& world) {
    // All roots must be known before names are matched, hence two walks: a popup may be visited
    // before its level's LevelManager. The set keeps a shared parent from being listed twice.
    std::set<const SceneObject*> roots;
    std::vector<const SceneObject*> popups;
    world.forEachObject([&](SceneObject& o) {
        if (o.getComponent<LevelManager>() && o.parent()) roots.insert(o.parent());
        // Unset popups are left out here, so callers may dereference every pointer in the list.
        if (const auto* hud = o.getComponent<HUD_PopupManager>())
            for (const Ref<SceneObject>* popup : {&hud->PausePopup, &hud->LevelUpPopup, &hud->LevelFailPopup})
                if (*popup) popups.push_back(popup->get());
    });
    const std::string suffix = "Popup";
    world.forEachObject([&](SceneObject& o) {
        const std::string& name = o.name();
        // The length test guards the subtraction: for a three-letter name 3 - 5 would wrap to a
        // huge position and compare would throw. "PausePopup" compares from position 10 - 5 = 5
        // and matches.
        if (name.size() < suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            return;
        for (const SceneObject* root : roots)
            if (within(&o, *root)) {
                // Returning at the first matching root lists the object once even when level roots
                // are nested.
                popups.push_back(&o);
                return;
            }
    });
    return popups;
}

void checkPopupsLeadOn(const World& world, std::vector<std::string>& problems) {
    for (const SceneObject* popup : levelPopups(world)) {
        // Stays false for a popup with no button at all, so that is reported too.
        bool wayOn = false;
        world.forEachObject([&](SceneObject& o) {
            const auto* button = o.getComponent<Button>();
            // The walk goes on after a hit, so `!wayOn` comes first to skip the remaining tests.
            if (!wayOn && button && belongsTo(o, *button, *popup) && leadsOn(*button)) wayOn = true;
        });
        if (!wayOn)
            problems.push_back(
                popup->path() +
                ": the popup has no button that leads on, only ones that close the objectives");
    }
}

} // namespace

void checkLevelScene(const World& world, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        if (const auto* gm = o.getComponent<GameManager>()) checkGameManager(o, *gm, problems);
        if (const auto* lm = o.getComponent<LevelManager>()) checkLevelManager(o, *lm, problems);
    });
    checkPopupsLeadOn(world, problems);
}

} // namespace paddock
