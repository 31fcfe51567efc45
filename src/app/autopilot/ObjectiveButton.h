// The shown button the objective asks for by name: "Kick the lion twice" and a "Kick" button on show
// mean press it. Buttons the autopilot leaves alone stay alone.
#pragma once

#include "app/autopilot/ObjectiveWords.h"

namespace paddock {

const SeenButton* objectiveButton(const Sight& sight, const ObjectiveWords& words);

} // namespace paddock
