// The progress operations on "openlevel" and "key".
#include "frontend/levelmanager.h"

#include "level/Names.h"
#include "platform/Engine.h"

#include <string>

namespace paddock {

void levelmanager::describe(ClassBuilder<levelmanager>&) {}

int levelmanager::GetLevel(Engine& engine) {
    return engine.store().getInt(keys::key);
}

void levelmanager::setLevel(Engine& engine, int selectedLevel) {
    if (engine.store().getInt(keys::openlevel) < selectedLevel) return;
    engine.store().setInt(keys::key, selectedLevel);
    engine.scenes().load(sceneNames::Loading);
}

void levelmanager::UpdateLevel(Engine& engine, int levelNo) {
    if (engine.store().getInt(keys::openlevel) >= levelNo) return;
    engine.store().setInt(keys::openlevel, levelNo);
    engine.log().line(std::to_string(levelNo));
}

} // namespace paddock
