// Sits in the level scene, which holds every level under its own inactive root: when the scene's objects
// are created it activates the root of the level numbered by "key" (or by its own `key`), nothing else.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class lvl : public Behaviour {
public:
    static constexpr const char* className = "lvl";
    static void describe(ClassBuilder<lvl>& c);

    std::vector<Ref<SceneObject>> lvls;
    bool UseMyKey = false;
    int key = 0;

    void awake() override;
};

} // namespace paddock
