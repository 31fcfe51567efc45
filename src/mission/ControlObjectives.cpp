// The open objective list and its item picture. The item template is the drop-down's template object;
// the picture is the image on the first child of the item text's parent.
#include "mission/ControlObjectives.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace paddock {

void ControlObjectives::describe(ClassBuilder<ControlObjectives>& c) {
    c.field("ObjectiveList", &ControlObjectives::ObjectiveList, "the HUD's objective list");
    c.field("sp", &ControlObjectives::sp, "picture given to the list's item template");
    c.op("closeObjectivePopUp", &ControlObjectives::closeObjectivePopUp, "close the objective popup");
}

void ControlObjectives::start() {
    if (!ObjectiveList) return;
    if (SceneObject* itemTemplate = ObjectiveList->listTemplate.get())
        if (const Text* itemText = itemTemplate->getComponentInChildren<Text>())
            if (SceneObject* holder = itemText->object().parent())
                if (Image* picture = holder->childCount() ? holder->child(0)->getComponent<Image>() : nullptr)
                    picture->sprite = sp;
    ObjectiveList->show();
}

void ControlObjectives::update() {
    if (ObjectiveList) ObjectiveList->show();
}

void ControlObjectives::closeObjectivePopUp() {
    object().setActive(false);
}

} // namespace paddock
