// The level-selection screen and the progress operations on "openlevel" and "key".
#include "frontend/levelmanager.h"

#include "level/LevelProgress.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Image.h"

#include <string>

namespace paddock {

void levelmanager::describe(ClassBuilder<levelmanager>& c) {
    c.runtime("level", &levelmanager::level, "\"key\" as read when the screen started");
    c.field("levelIcons", &levelmanager::levelIcons,
            "picture of each unlocked level button; entry 0 is level 1");
    c.field("container", &levelmanager::container, "parent of the level buttons; child i is level i + 1");
    c.field("lockImage", &levelmanager::lockImage, "picture of every locked level button");
    c.op("setupLevel", &levelmanager::setupLevel, "a level button: play that level when it is unlocked");
}

void levelmanager::start() {
    Engine& e = engine();
    e.time().setTimeScale(1);
    e.display().setOrientation(ScreenOrientation::LandscapeLeft);
    createProgress(e);
    ProgressStore& store = e.store();
    level = store.getInt(keys::key);
    e.log().line(std::to_string(level));
    if (!container) return;
    // The highlight is on the button of level "key": every way onto this screen (next level, a skipped
    // level) has already set "key" to the level to play next, so the button after it would be locked.
    if (SceneObject* next = level >= 1 ? container->child(static_cast<std::size_t>(level - 1)) : nullptr)
        if (auto* animator = next->getComponent<AnimationController>()) animator->setEnabled(true);
    const int unlocked = store.getInt(keys::openlevel);
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        SceneObject* button = container->child(i);
        auto* picture = button->getComponent<Image>();
        if (static_cast<int>(i) < unlocked) {
            if (i < levelIcons.size() && picture) picture->sprite = levelIcons[i];
        } else {
            if (picture) picture->sprite = lockImage;
            if (SceneObject* first = button->child(0)) first->setActive(false);
        }
    }
}

void levelmanager::update() {
    if (engine().input().getKey("Escape")) engine().scenes().load(sceneNames::Menu);
}

void levelmanager::setupLevel(int selectedLevel) {
    setLevel(engine(), selectedLevel);
}

void levelmanager::createProgress(Engine& engine) {
    ProgressStore& store = engine.store();
    if (store.hasKey(keys::openlevel)) return;
    store.setInt(keys::openlevel, 1);
    store.setInt(keys::key, 1);
    engine.log().line("doesnt have key");
}

int levelmanager::GetLevel(Engine& engine) {
    return levelProgress::GetLevel(engine);
}

void levelmanager::setLevel(Engine& engine, int selectedLevel) {
    levelProgress::setLevel(engine, selectedLevel);
}

void levelmanager::UpdateLevel(Engine& engine, int levelNo) {
    levelProgress::UpdateLevel(engine, levelNo);
}

} // namespace paddock
