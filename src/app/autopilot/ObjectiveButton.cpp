// Finding the button the objective names.
#include "app/autopilot/ObjectiveButton.h"

#include "app/autopilot/ButtonChoice.h"

namespace paddock {

const SeenButton* objectiveButton(const Sight& sight, const ObjectiveWords& words) {
    for (const SeenButton& b : sight.buttons)
        if (b.usable() && !avoidedLabel(b.label) && levelOfLabel(b.label) == 0 && words.names(b.label))
            return &b;
    return nullptr;
}

} // namespace paddock
