// A flat patrol mover: at start it picks one of its spots at random, then slides towards it in its own
// x-y plane at its speed every frame, keeping itself on z = 0 (a flyer, a sign on a wall).
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class patrol : public Behaviour {
public:
    static constexpr const char* className = "patrol";
    static void describe(ClassBuilder<patrol>& c);

    float speed = 0;                         // units per second
    std::vector<Ref<SceneObject>> movespots; // candidate spots
    int randomspot = 0;                      // runtime: the chosen spot

    void start() override;
    void update() override;
};

} // namespace paddock
