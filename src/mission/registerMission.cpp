// The classes of the checkpoint chain, objective triggers, level scripts, with the chain's scene checks
// and the material table shown in the dump.
#include "mission/registerMission.h"

#include "mission/ChainLayoutCheck.h"
#include "mission/CheckPointSystem.h"
#include "mission/CheckpointAnimationCheck.h"
#include "mission/ControlObjectives.h"
#include "mission/ControlsShift.h"
#include "mission/Level1.h"
#include "mission/Lvl3scr.h"
#include "mission/Lvl4scr.h"
#include "mission/Lvl6scr.h"
#include "mission/MaterialTextures.h"
#include "mission/ObjectiveComplete.h"
#include "mission/SettingManager.h"
#include "mission/SimpleCheckpoint.h"
#include "mission/Transponder.h"
#include "mission/compelete_objective.h"
#include "mission/levelthingsworking.h"
#include "mission/lvl1scr.h"
#include "mission/objecive_panel.h"
#include "mission/objectivepanel.h"
#include "mission/tutorials.h"
#include "platform/behaviour/ClassRegistry.h"
#include "platform/behaviour/Statics.h"
#include "platform/data/SceneChecks.h"

namespace paddock {

// Adds the mission classes to the registry it is given and, on the first call, hooks two scene
// checks and a table of material textures into program-wide lists. The class part runs on each
// call, so every registry passed in gets the full set. The hooks sit in the initialiser of a
// function-local static, which C++ runs once; a hook placed outside it would be added again with
// each registry.
void registerMissionClasses(ClassRegistry& registry) {
    registry.add<CheckPointSystem>();
    registry.add<compelete_objective>();
    registry.add<Transponder>();
    registry.add<ObjectiveComplete>();
    registry.add<SimpleCheckpoint>();
    registry.add<objecive_panel>();
    registry.add<levelthingsworking>();
    registry.add<ControlObjectives>();
    registry.add<ControlsShift>();
    registry.add<objectivepanel>();
    registry.add<tutorials>();
    registry.add<Lvl3scr>();
    registry.add<Lvl4scr>();
    registry.add<Lvl6scr>();
    registry.add<SettingManager>();
    registry.add<lvl1scr>();
    registry.add<Level1>();

    // Program-wide hooks, once however many registries are filled.
    static const bool hooked = [] {
        SceneChecks::add(&ChainLayoutCheck::run);
        SceneChecks::add(&CheckpointAnimationCheck::run);
        // The table is built when the lambda is called, not when it is added, so it holds what
        // MaterialTextures::all() gives at that time.
        Statics::add("Material.mainTexture", [] {
            Json table = Json::object();
            for (const auto& [material, texture] : MaterialTextures::all())
                table[material] = texture;
            return table;
        });
        // The value only gives the static something to hold; the work is in the calls above.
        return true;
    }();
    (void)hooked;
}

} // namespace paddock
