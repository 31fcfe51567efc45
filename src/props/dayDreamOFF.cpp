// Drunk effect off.
#include "props/dayDreamOFF.h"

#include "platform/Engine.h"

namespace paddock {

void dayDreamOFF::start() {
    engine().cameraEffect().setDrunk(false);
}

} // namespace paddock
