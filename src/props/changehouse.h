// The house selector: shows the house model of the selected level's group (levels 1-4, 5-8, 9-12) and
// hides the other two; any other level leaves the models as the scene placed them.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class changehouse : public Behaviour {
public:
    static constexpr const char* className = "changehouse";
    static void describe(ClassBuilder<changehouse>& c);

    static constexpr std::size_t kGroups = 3;
    static constexpr int kLevelsPerGroup = 4;

    std::vector<Ref<SceneObject>> houses; // the house models of the three groups

    void start() override;

private:
    void setHouse(std::size_t index, bool active) const;
};

} // namespace paddock
