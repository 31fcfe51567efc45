// The level selection's progress operations, forwarded to the level progress rules.
#include "frontend/levelmanager.h"

#include "level/LevelProgress.h"

namespace paddock {

void levelmanager::describe(ClassBuilder<levelmanager>&) {}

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
