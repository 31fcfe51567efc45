// Removal after the life time or on contact; a removal already under way makes the other a no-op.
#include "props/Bullet.h"

#include "platform/scene/World.h"

namespace paddock {

void Bullet::describe(ClassBuilder<Bullet>& c) {
    c.field("lifeTime", &Bullet::lifeTime, "seconds before it goes");
}

void Bullet::start() {
    world().remove(object(), lifeTime);
}

void Bullet::onCollisionEnter(Collider&) {
    world().remove(object());
}

} // namespace paddock
