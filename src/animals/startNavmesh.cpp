// The starter's hook on the start button.
#include "animals/startNavmesh.h"

#include "animals/NM_MoveToDes.h"
#include "animals/NM_Patrol.h"
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/Names.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"

namespace paddock {

// Finds the start button through a chain of references, from the tagged manager object to its
// GameManager, its popup manager and the button, and hangs startNM on it. Until a click arrives
// nothing here is switched on.
void startNavmesh::describe(ClassBuilder<startNavmesh>& c) {
    c.runtime("GM", &startNavmesh::GM, "the level's game manager");
    c.op("startNM", &startNavmesh::startNM, "switch on this object's patrol walker and chaser");
}

void startNavmesh::start() {
    SceneObject* manager = world().findWithTag(tags::GameManager);
    GM = manager ? manager->getComponent<GameManager>() : nullptr;
    // A break anywhere in the chain leaves the button unhooked, and start does not try again.
    if (!GM || !GM->hudPopupManager || !GM->hudPopupManager->StartOKButton) return;
    Ref<startNavmesh> self(this);
    // The listener tests its Ref at each click, so a click does nothing once that reference is
    // empty.
    GM->hudPopupManager->StartOKButton->addListener([self] {
        if (self) self->startNM();
    });
}

void startNavmesh::startNM() {
    if (auto* walker = object().getComponent<NM_Patrol>()) walker->setEnabled(true);
    if (auto* chaser = object().getComponent<NM_MoveToDes>()) chaser->setEnabled(true);
}

} // namespace paddock
