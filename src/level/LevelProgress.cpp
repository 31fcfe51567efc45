// The progress rules on "openlevel" and "key".
#include "level/LevelProgress.h"

#include "level/Names.h"
#include "platform/Engine.h"

#include <string>

namespace paddock::levelProgress {

// Gates the choice of a level on stored progress: setLevel tests it against the mark that
// UpdateLevel raises, and GetLevel reads the accepted choice back.
int GetLevel(Engine& engine) {
    return engine.store().getInt(keys::key);
}

void setLevel(Engine& engine, int selectedLevel) {
    if (engine.store().getInt(keys::openlevel) < selectedLevel) return;
    // Stored before the scene load is requested, so whatever loads next finds the new choice.
    engine.store().setInt(keys::key, selectedLevel);
    engine.scenes().load(sceneNames::Loading);
}

void UpdateLevel(Engine& engine, int levelNo) {
    if (engine.store().getInt(keys::openlevel) >= levelNo) return;
    engine.store().setInt(keys::openlevel, levelNo);
    engine.log().line(std::to_string(levelNo));
}

} // namespace paddock::levelProgress
