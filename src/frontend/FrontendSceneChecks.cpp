// The front-end screens' contracts, one line per problem, each naming the object's path.
#include "frontend/FrontendSceneChecks.h"

#include "frontend/LoadingBarScript.h"
#include "frontend/inapp_script.h"
#include "frontend/levelmanager.h"
#include "frontend/lvl.h"
#include "frontend/menu.h"
#include "level/GameManager.h"
#include "level/Names.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace paddock {
namespace {

void checkLevelRoots(const SceneObject& o, const lvl& chooser, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < chooser.lvls.size(); ++i) {
        const std::string entry = o.path() + ": lvl.lvls[" + std::to_string(i) + "] ";
        if (!chooser.lvls[i])
            problems.push_back(entry + "is not set");
        else if (chooser.lvls[i]->activeSelf())
            problems.push_back(entry + chooser.lvls[i]->path() + " must start inactive");
    }
}

template <class T>
const T* findComponent(const World& world) {
    const T* found = nullptr;
    world.forEachObject([&](SceneObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

bool callsSetupLevel(const Button& button, int level) {
    for (const ButtonBinding& b : button.onClick) {
        const CallArg& arg = b.arg;
        if (b.call == "setupLevel" && b.target && dynamic_cast<const levelmanager*>(b.target.get()) &&
            std::holds_alternative<int>(arg) && std::get<int>(arg) == level)
            return true;
    }
    return false;
}

void checkLevelSelection(const SceneObject& o, const levelmanager& screen, const SceneLookup& scenes,
                         std::vector<std::string>& problems) {
    const std::string at = o.path() + ": ";
    if (!screen.container) {
        problems.push_back(at + "levelmanager.container is not set");
        return;
    }
    const SceneObject& container = *screen.container;
    for (std::size_t i = 0; i < container.childCount(); ++i) {
        const SceneObject& button = *container.child(i);
        const std::string entry = button.path() + ": level button " + std::to_string(i + 1) + " ";
        if (button.childCount() == 0)
            problems.push_back(entry + "needs a child, hidden while the level is locked");
        if (!button.getComponent<Image>()) problems.push_back(entry + "needs an Image for its picture");
        const Button* press = button.getComponent<Button>();
        if (!press || !callsSetupLevel(*press, static_cast<int>(i + 1)))
            problems.push_back(entry + "must call setupLevel with " + std::to_string(i + 1) +
                               " on a levelmanager when clicked");
    }
    const World* level = scenes(sceneNames::main_scene);
    const lvl* roots = level ? findComponent<lvl>(*level) : nullptr;
    if (roots && roots->lvls.size() != container.childCount())
        problems.push_back(container.path() + ": " + std::to_string(container.childCount()) +
                           " level buttons, but main_scene's lvl lists " +
                           std::to_string(roots->lvls.size()) + " levels");
}

void checkStable(const SceneObject& o, const inapp_script& stable, const SceneLookup& scenes,
                 std::vector<std::string>& problems) {
    const std::string at = o.path() + ": ";
    if (!stable.price) problems.push_back(at + "inapp_script.price is not set");
    if (!stable.coins) problems.push_back(at + "inapp_script.coins is not set");
    if (!stable.play_btn) problems.push_back(at + "inapp_script.play_btn is not set");
    if (!stable.buy_btn) problems.push_back(at + "inapp_script.buy_btn is not set");
    if (stable.Horses.empty()) problems.push_back(at + "inapp_script.Horses is empty");
    if (stable.Prices_of_Horses.size() != stable.Horses.size())
        problems.push_back(at + "inapp_script has " + std::to_string(stable.Horses.size()) + " horses but " +
                           std::to_string(stable.Prices_of_Horses.size()) + " prices");
    for (std::size_t i = 0; i < stable.Prices_of_Horses.size(); ++i)
        if (stable.Prices_of_Horses[i] < 0)
            problems.push_back(at + "inapp_script.Prices_of_Horses[" + std::to_string(i) + "] is below 0");
    for (std::size_t i = 0; i < stable.Horses.size(); ++i) {
        const SceneObject* horse = stable.Horses[i].get();
        const std::string entry = at + "inapp_script.Horses[" + std::to_string(i) + "] ";
        if (!horse)
            problems.push_back(entry + "is not set");
        else if (i > 0 && horse->activeSelf())
            problems.push_back(entry + horse->path() + " must start inactive; only the first horse shows");
    }
    const World* level = scenes(sceneNames::main_scene);
    const GameManager* gm = level ? findComponent<GameManager>(*level) : nullptr;
    if (!gm) return;
    if (gm->player.size() != stable.Horses.size())
        problems.push_back(at + "inapp_script has " + std::to_string(stable.Horses.size()) +
                           " horses, but main_scene's GameManager.player has " +
                           std::to_string(gm->player.size()));
    for (std::size_t i = 0; i < std::min(gm->player.size(), stable.Horses.size()); ++i) {
        const SceneObject* mine = stable.Horses[i].get();
        const SceneObject* theirs = gm->player[i].get();
        if (mine && theirs && mine->name() != theirs->name())
            problems.push_back(at + "inapp_script.Horses[" + std::to_string(i) + "] " + mine->path() +
                               " is not named as main_scene's GameManager.player[" + std::to_string(i) +
                               "] " + theirs->path());
    }
}

} // namespace

void checkLevelChooser(const World& world, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        if (const auto* chooser = o.getComponent<lvl>()) checkLevelRoots(o, *chooser, problems);
    });
}

void checkFrontendScene(const World& world, const SceneLookup& scenes, std::vector<std::string>& problems) {
    world.forEachObject([&](SceneObject& o) {
        if (const auto* screen = o.getComponent<levelmanager>())
            checkLevelSelection(o, *screen, scenes, problems);
        if (const auto* stable = o.getComponent<inapp_script>()) checkStable(o, *stable, scenes, problems);
        if (const auto* m = o.getComponent<menu>()) {
            if (!m->exitpopup)
                problems.push_back(o.path() + ": menu.exitpopup is not set");
            else if (m->exitpopup->activeSelf())
                problems.push_back(o.path() + ": menu.exitpopup " + m->exitpopup->path() +
                                   " must start inactive");
        }
        if (const auto* loader = o.getComponent<LoadingBarScript>(); loader && !loader->loadingbar)
            problems.push_back(o.path() + ": LoadingBarScript.loadingbar is not set");
    });
}

} // namespace paddock
