// The flat patrol mover's slide.
#include "animals/patrol.h"

#include "platform/Engine.h"
#include "platform/scene/SceneObject.h"

namespace paddock {

void patrol::describe(ClassBuilder<patrol>& c) {
    c.field("speed", &patrol::speed, "units per second");
    c.field("movespots", &patrol::movespots, "the candidate spots");
    c.runtime("randomspot", &patrol::randomspot, "index of the chosen spot");
}

void patrol::start() {
    randomspot = engine().random().range(0, static_cast<int>(movespots.size()));
}

void patrol::update() {
    // Covers an empty list, where no drawn index can be valid, and a list that has become shorter
    // since start().
    if (randomspot < 0 || randomspot >= static_cast<int>(movespots.size())) return;
    const auto& spot = movespots[static_cast<std::size_t>(randomspot)];
    if (!spot) return;
    const Vec3 here = object().position();
    const Vec3 there = spot->position();
    // Both ends are flattened to z = 0, so depth uses up none of the step. From (0, 0, 5) towards
    // (3, 4, 9), a step of 1 leads to (0.6, 0.8, 0).
    const Vec3 to =
        moveTowards({here.x, here.y, 0}, {there.x, there.y, 0}, speed * engine().time().deltaTime());
    object().setPosition({to.x, to.y, 0});
}

} // namespace paddock
