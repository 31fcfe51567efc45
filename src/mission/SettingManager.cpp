// The forbidden zone.
#include "mission/SettingManager.h"

#include "level/GameManager.h"
#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {

// The tag is tested first, and without a running GameManager the entry has no effect.
void SettingManager::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(tags::Animal) && GameManager::Instance) GameManager::Instance->onFail();
}

} // namespace paddock
