// Scene-file fields of an objective entry.
#include "level/Objectives.h"

namespace paddock {

// Ties each member of the record to the text key used in scene data, so changing a quoted name
// here also means changing the scenes that carry it.
void Objectives::describe(ClassBuilder<Objectives>& c) {
    c.field("ObjectiveName", &Objectives::ObjectiveName, "the name by which the mission reports it done");
    c.field("ObjectiveDescription", &Objectives::ObjectiveDescription, "the text of the objective drop-down");
    c.field("ObjectiveTime", &Objectives::ObjectiveTime, "countdown seconds on a time-trial level");
    c.field("ObjectiveStatus", &Objectives::ObjectiveStatus, "carried in the record; unused");
}

} // namespace paddock
