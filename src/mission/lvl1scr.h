// A start-up step of a level: puts texture i of `chtexts` on material i of `chmats`. Materials and
// textures are asset names.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>
#include <vector>

namespace paddock {

class lvl1scr : public Behaviour {
public:
    static constexpr const char* className = "lvl1scr";
    static void describe(ClassBuilder<lvl1scr>& c);

    std::vector<std::string> chmats;
    std::vector<std::string> chtexts;

    void start() override;
};

} // namespace paddock
