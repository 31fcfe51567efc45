// The classes of horse care, companions, races and chores.
#include "animals/registerAnimals.h"

#include "animals/AnimalsSceneChecks.h"
#include "animals/Eatables.h"
#include "animals/Horsestop.h"
#include "animals/RaceDestination.h"
#include "animals/action_btn.h"
#include "animals/active_next_chkpoint.h"
#include "animals/bedRoomDoorScript.h"
#include "animals/cat_teasing.h"
#include "animals/doorClose.h"
#include "animals/doorOpen.h"
#include "animals/follow_script.h"
#include "animals/forbtnslidercheck.h"
#include "animals/garbagDistance.h"
#include "animals/on_race_start.h"
#include "animals/pauseButtonHide.h"
#include "animals/play_animation.h"
#include "animals/race.h"
#include "animals/stop_child.h"
#include "animals/stop_follower.h"
#include "animals/stop_racer.h"
#include "animals/win_loose.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/data/SceneChecks.h"

namespace paddock {

// Hands the behaviour classes to the given registry one at a time, then installs the hooks that
// belong to the program and not to a registry. The add calls run on every call, while the hooks
// sit in the initialiser of a function-local static and so run during the first call only. A class
// added to this group needs its own add line, and its registerStatics call goes in the initialiser
// if it has program-wide values.
void registerAnimalsClasses(ClassRegistry& registry) {
    registry.add<Eatables>();
    registry.add<action_btn>();
    registry.add<play_animation>();
    registry.add<Horsestop>();
    registry.add<forbtnslidercheck>();
    registry.add<pauseButtonHide>();
    registry.add<doorOpen>();
    registry.add<doorClose>();
    registry.add<follow_script>();
    registry.add<stop_child>();
    registry.add<stop_follower>();
    registry.add<race>();
    registry.add<active_next_chkpoint>();
    registry.add<on_race_start>();
    registry.add<stop_racer>();
    registry.add<win_loose>();
    registry.add<RaceDestination>();
    registry.add<garbagDistance>();
    registry.add<bedRoomDoorScript>();
    registry.add<cat_teasing>();

    // Program-wide hooks, once however many registries are filled.
    static const bool hooked = [] {
        SceneChecks::add(&checkAnimalsScene);
        // Publishes the shared flag under the name stop_follower.chk.
        stop_follower::registerStatics();
        bedRoomDoorScript::registerStatics();
        // The value only gives the static something to initialise; the calls before it are what
        // matters.
        return true;
    }();
    (void)hooked;
}

} // namespace paddock
