// The classes of the doors, camera rigs, effect switches and motion props, with their scene checks.
#include "props/registerProps.h"

#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneChecks.h"
#include "props/ArrowOverPlayer.h"
#include "props/ArrowPointer.h"
#include "props/Bullet.h"
#include "props/CameraFollow.h"
#include "props/GarageDoorController.h"
#include "props/LookAtCamera.h"
#include "props/Lookat.h"
#include "props/MainDoor.h"
#include "props/PropsSceneChecks.h"
#include "props/changeRotationOnce.h"
#include "props/changeenv.h"
#include "props/changehouse.h"
#include "props/cutSceneHazelens.h"
#include "props/dayDreamOFF.h"
#include "props/revolveingg.h"
#include "props/rotateTowards.h"
#include "props/rotation.h"

namespace paddock {

void registerProps(ClassRegistry& registry) {
    registry.add<GarageDoorController>();
    registry.add<MainDoor>();
    registry.add<CameraFollow>();
    registry.add<LookAtCamera>();
    registry.add<ArrowPointer>();
    registry.add<ArrowOverPlayer>();
    registry.add<cutSceneHazelens>();
    registry.add<dayDreamOFF>();
    registry.add<changehouse>();
    registry.add<changeenv>();
    registry.add<Lookat>();
    registry.add<class rotateTowards>(); // "class": Math has a function of that name
    registry.add<rotation>();
    registry.add<revolveingg>();
    registry.add<changeRotationOnce>();
    registry.add<Bullet>();

    // Program-wide, once however many registries are filled.
    static const bool hooked = [] {
        SceneChecks::add(&checkPropsScene);
        return true;
    }();
    (void)hooked;
}

} // namespace paddock
