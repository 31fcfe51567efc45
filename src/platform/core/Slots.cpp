// The slot table behind Ref.
#include "platform/core/Slots.h"

namespace paddock {

std::vector<SlotTable::Slot>& SlotTable::slots() {
    static std::vector<Slot> table(1); // slot 0 is never used, so a zero key is always empty
    return table;
}

IndexPool& SlotTable::pool() {
    static IndexPool indices(1);
    return indices;
}

SlotTable::Key SlotTable::acquire(Tracked* target) {
    auto& s = slots();
    const std::uint32_t index = pool().acquire();
    if (index == s.size()) s.push_back({});
    Slot& slot = s[index];
    slot.target = target;
    if (++slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

void SlotTable::release(Key key) {
    Slot& slot = slots()[key.index];
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    pool().release(key.index);
}

} // namespace paddock
