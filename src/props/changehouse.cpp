// Choosing the house model from the ProgressStore's "key".
#include "props/changehouse.h"

#include "level/Names.h"
#include "platform/Engine.h"

namespace paddock {

// Turns the stored level into an index into houses once, at start, then shows that entry and hides
// the others.
void changehouse::describe(ClassBuilder<changehouse>& c) {
    c.field("houses", &changehouse::houses, "the house models for levels 1-4, 5-8 and 9-12");
}

void changehouse::start() {
    const int level = engine().store().getInt(keys::key);
    // Levels 0 and 13 are turned away here, before the cast to an unsigned index.
    if (level < 1 || level > static_cast<int>(kGroups) * kLevelsPerGroup) return;
    // Level 4 gives 3 / 4 = 0, level 5 gives 4 / 4 = 1 and level 12 gives 11 / 4 = 2.
    const auto shown = static_cast<std::size_t>((level - 1) / kLevelsPerGroup);
    setHouse(shown, true);
    for (std::size_t i = 0; i < kGroups; ++i)
        if (i != shown) setHouse(i, false);
}

// A short list or an unset entry is skipped.
void changehouse::setHouse(std::size_t index, bool active) const {
    if (index < houses.size() && houses[index]) houses[index]->setActive(active);
}

} // namespace paddock
