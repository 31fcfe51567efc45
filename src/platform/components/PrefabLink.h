// A scene object that stands for a template: code that spawns "a copy of this object" spawns the
// template it names. The predator's replacement is found this way, as the active object tagged
// "res_prefab".
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/scene/Prefab.h"

namespace paddock {

class PrefabLink : public Component {
public:
    static constexpr const char* className = "PrefabLink";
    static void describe(ClassBuilder<PrefabLink>& c) {
        c.field("template", &PrefabLink::source, "the template a copy of this object is built from");
    }
    Prefab source;
};

} // namespace paddock
