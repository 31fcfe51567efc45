// References that never dangle. Every scene object and component holds a slot in one table; a Ref keeps
// the slot's index and generation, and reads as empty once its target is gone, as physics engines do with
// their body handles. Single-threaded by design: everything runs on the frame loop.
#pragma once

#include "platform/core/IndexPool.h"

#include <cstdint>
#include <vector>

namespace paddock {

class Tracked;

class SlotTable {
public:
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0; // 0 never names a live target
        bool operator==(const Key&) const = default;
    };

    static Key acquire(Tracked* target);
    static void release(Key key);
    static Tracked* lookup(Key key) {
        auto& s = slots();
        if (key.index >= s.size()) return nullptr;
        const Slot& slot = s[key.index];
        return slot.generation == key.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 0;
    };
    static std::vector<Slot>& slots();
    static IndexPool& pool();
};

// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked() : key_(SlotTable::acquire(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { SlotTable::release(key_); }

    SlotTable::Key slotKey() const { return key_; }

private:
    SlotTable::Key key_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : key_(target ? static_cast<const Tracked*>(target)->slotKey() : SlotTable::Key{}) {}

    T* get() const { return static_cast<T*>(SlotTable::lookup(key_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    template <class U>
    requires std::is_base_of_v<U, T>
    operator Ref<U>() const { return Ref<U>(get()); }

private:
    SlotTable::Key key_;
};

} // namespace paddock
