// The free list behind every table of reusable slots (reference slots, sequences, colliders, broadphase
// proxies): hands out indices into arrays the owner keeps, the last released first, else the next new one.
// A new index is always one past the highest so far, so the owner grows its arrays by one to hold it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace paddock {

class IndexPool {
public:
    // Indices below `first` are never handed out (an owner's "none" entry).
    explicit IndexPool(std::uint32_t first = 0) : first_(first), next_(first) {}

    std::uint32_t acquire() {
        if (free_.empty()) return next_++;
        const std::uint32_t index = free_.back();
        free_.pop_back();
        return index;
    }
    void release(std::uint32_t index) { free_.push_back(index); }
    std::size_t inUse() const { return next_ - first_ - free_.size(); }

private:
    std::uint32_t first_;
    std::uint32_t next_;
    std::vector<std::uint32_t> free_;
};

} // namespace paddock
