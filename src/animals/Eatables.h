// A food area: when the player's horse walks in, every food item of the list is switched on, first to
// last. Nothing switches them off again, so a second arrival changes nothing.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class Eatables : public Behaviour {
public:
    static constexpr const char* className = "Eatables";
    static void describe(ClassBuilder<Eatables>& c);

    std::vector<Ref<SceneObject>> no_of_eatables; // the food items revealed on arrival
    Ref<SceneObject> Activate;                    // runtime: the item revealed last

    void onTriggerEnter(Collider& other) override;
};

} // namespace paddock
