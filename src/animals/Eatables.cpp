// The food area's reveal.
#include "animals/Eatables.h"

#include "level/Names.h"
#include "platform/physics/Collider.h"

namespace paddock {

void Eatables::describe(ClassBuilder<Eatables>& c) {
    c.field("no_of_eatables", &Eatables::no_of_eatables, "the food items revealed when the horse arrives");
    c.runtime("Activate", &Eatables::Activate, "the item revealed last");
}

void Eatables::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(tags::Animal)) return;
    for (const Ref<SceneObject>& item : no_of_eatables) {
        Activate = item;
        if (item) item->setActive(true); // an empty entry is a scene fault that check-scenes reports
    }
}

} // namespace paddock
