// Portrait on entry (also when the screen is opened directly), landscape again through the level selection.
#include "frontend/MapSelection.h"

#include "level/Names.h"
#include "platform/Engine.h"

namespace paddock {

void MapSelection::describe(ClassBuilder<MapSelection>& c) {
    c.op("chooseMap", &MapSelection::chooseMap, "leave for the level selection");
}

void MapSelection::start() {
    engine().display().setOrientation(ScreenOrientation::Portrait);
}

void MapSelection::chooseMap() {
    engine().scenes().load(sceneNames::levelselecion);
}

} // namespace paddock
