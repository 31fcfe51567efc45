// A short-lived projectile: it goes `lifeTime` seconds after it starts, or at once on its first collision.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Bullet : public Behaviour {
public:
    static constexpr const char* className = "Bullet";
    static void describe(ClassBuilder<Bullet>& c);

    float lifeTime = 3; // seconds

    void start() override;
    void onCollisionEnter(Collider& other) override;
};

} // namespace paddock
