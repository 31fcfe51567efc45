// Counting contacts with the fugitive.
#include "animals/collisionchase.h"

#include "level/GameManager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Slider.h"

#include <string>

namespace paddock {

void collisionchase::describe(ClassBuilder<collisionchase>& c) {
    c.field("health", &collisionchase::health, "the fugitive's remaining points");
    c.field("slid", &collisionchase::slid, "the slider that shows them");
    c.field("levelupp", &collisionchase::levelupp, "the object carrying the level's GameManager");
}

void collisionchase::start() {
    // Play runs at normal speed from here, whatever time scale was set before.
    engine().time().setTimeScale(1);
    // Replaces any health value set in the scene, which keeps the total a multiple of kHit.
    health = 100;
}

void collisionchase::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::criminal)) return;
    health -= kHit;
    // Updated before the win test, so the slider also shows the final 0.
    if (slid) slid->setValue(static_cast<float>(health));
    engine().log().line(std::to_string(health));
    // The points run 80, 60, 40, 20, 0, so the fifth contact wins; a sixth gives -20 and returns
    // here.
    if (health != 0) return;
    if (levelupp)
        if (auto* gm = levelupp->getComponent<GameManager>()) gm->onSuccess();
    engine().log().line("levelup");
}

} // namespace paddock
