// Drunk effect on at start; the main camera back on switch-off.
#include "props/cutSceneHazelens.h"

#include "platform/Engine.h"

namespace paddock {

void cutSceneHazelens::describe(ClassBuilder<cutSceneHazelens>& c) {
    c.field("mainCam", &cutSceneHazelens::mainCam, "the gameplay camera to bring back");
}

void cutSceneHazelens::start() {
    engine().cameraEffect().setDrunk(true);
}

void cutSceneHazelens::onDisable() {
    if (mainCam) mainCam->setActive(true);
}

} // namespace paddock
