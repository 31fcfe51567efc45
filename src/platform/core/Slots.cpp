// The slot table behind Ref.
#include "platform/core/Slots.h"

namespace paddock {

std::vector<SlotTable::Slot>& SlotTable::slots() {
    static std::vector<Slot> table(1); // slot 0 is never used, so a zero key is always empty
    return table;
}

std::vector<std::uint32_t>& SlotTable::freeList() {
    static std::vector<std::uint32_t> list;
    return list;
}

SlotTable::Key SlotTable::acquire(Tracked* target) {
    auto& s = slots();
    auto& free = freeList();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.size());
        s.push_back({});
    }
    Slot& slot = s[index];
    slot.target = target;
    if (++slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
}

void SlotTable::release(Key key) {
    Slot& slot = slots()[key.index];
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    freeList().push_back(key.index);
}

} // namespace paddock
