// The window's controlled object, by the game's tags.
#include "app/ControlledObject.h"

#include "level/Names.h"
#include "platform/Engine.h"

namespace paddock {

SceneObject* playerOrHorse(Engine& engine) {
    if (SceneObject* o = engine.world().findWithTag(tags::Player)) return o;
    return engine.world().findWithTag(tags::Animal);
}

} // namespace paddock
