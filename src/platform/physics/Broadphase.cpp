// The broadphase: candidate pairs kept between steps over the bounding volume tree.
#include "platform/physics/Broadphase.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace paddock {

namespace {

std::uint64_t pairKey(std::uint32_t userA, std::uint32_t userB) {
    const std::uint32_t lo = std::min(userA, userB);
    const std::uint32_t hi = std::max(userA, userB);
    return (std::uint64_t{lo} << 32) | hi;
}

} // namespace

Broadphase::Broadphase(float fatMargin) : fatMargin_(fatMargin) {}

void Broadphase::reserve(std::size_t proxies, std::size_t candidatePairs) {
    tree_.reserve(proxies);
    boxes_.reserve(proxies);
    proxies_.reserve(proxies);
    changes_.reserve(proxies);
    changed_.reserve(proxies);
    candidates_.reserve(candidatePairs);
    merged_.reserve(candidatePairs);
    fresh_.reserve(candidatePairs);
    pairs_.reserve(candidatePairs);
}

ProxyId Broadphase::add(const Aabb& box, std::uint32_t user, bool dynamic) {
    const std::uint32_t slot = slots_.acquire();
    if (slot == proxies_.size()) {
        assert(slot < (1u << 31) - 1); // candidates and tree leaves keep slots in 31 bits
        proxies_.emplace_back();
        boxes_.emplace_back();
        changes_.push_back(0);
    }
    Proxy& p = proxies_[slot];
    boxes_[slot] = box;
    p.user = user;
    p.dynamic = dynamic;
    p.live = true;
    tree_.insert(slot, box.grown(fatMargin_));
    markChanged(slot, kMoved | kRequery);
    return ProxyId{slot};
}

void Broadphase::move(ProxyId id, const Aabb& box) {
    const std::uint32_t slot = slotOf(id);
    assert(proxies_[slot].live);
    if (boxes_[slot] == box) return;
    boxes_[slot] = box;
    if (tree_.box(slot).contains(box)) {
        markChanged(slot, kMoved);
    } else {
        tree_.reinsert(slot, box.grown(fatMargin_));
        markChanged(slot, kMoved | kRequery);
    }
}

void Broadphase::setDynamic(ProxyId id, bool dynamic) {
    const std::uint32_t slot = slotOf(id);
    Proxy& p = proxies_[slot];
    assert(p.live);
    if (p.dynamic == dynamic) return;
    p.dynamic = dynamic;
    markChanged(slot, kRequery);
}

void Broadphase::remove(ProxyId id) {
    const std::uint32_t slot = slotOf(id);
    Proxy& p = proxies_[slot];
    assert(p.live);
    tree_.remove(slot);
    p.live = false;
    slots_.release(slot);
    markChanged(slot, kRequery);
}

void Broadphase::markChanged(std::uint32_t slot, std::uint8_t change) {
    if (changes_[slot] == 0) changed_.push_back(slot);
    changes_[slot] |= change;
}

const std::vector<OverlapPair>& Broadphase::findPairs() {
    if (changed_.empty()) return pairs_;
    queryChangedProxies();
    mergeCandidates();
    for (const std::uint32_t slot : changed_)
        changes_[slot] = 0;
    changed_.clear();
    return pairs_;
}

// Every candidate of a requeried proxy is found again in the tree. A pair of two requeried proxies is
// found from both sides and kept from the lower slot only.
void Broadphase::queryChangedProxies() {
    fresh_.clear();
    for (const std::uint32_t slot : changed_) {
        const Proxy& p = proxies_[slot];
        if (!(changes_[slot] & kRequery) || !p.live) continue;
        const Aabb& box = boxes_[slot];
        tree_.query(tree_.box(slot), [&](std::uint32_t other) {
            if (other == slot) return;
            const Proxy& q = proxies_[other];
            if (!p.dynamic && !q.dynamic) return;
            if ((changes_[other] & kRequery) && other < slot) return;
            fresh_.push_back({pairKey(p.user, q.user), slot, other, box.overlaps(boxes_[other])});
        });
    }
    std::sort(fresh_.begin(), fresh_.end(),
              [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
}

// Candidates of two proxies that were not requeried still stand; those of a moved proxy are retested.
// Kept and fresh candidates are both sorted, so one merge gives the new sorted set, and the touching
// ones in it are the pairs.
void Broadphase::mergeCandidates() {
    merged_.clear();
    pairs_.clear();
    auto kept = candidates_.cbegin();
    const auto keptEnd = candidates_.cend();
    auto next = fresh_.cbegin();
    const auto freshEnd = fresh_.cend();
    for (;;) {
        std::uint8_t changes = 0;
        for (; kept != keptEnd; ++kept) {
            changes = changes_[kept->slotA] | changes_[kept->slotB];
            if (!(changes & kRequery)) break;
        }
        Candidate c;
        if (kept != keptEnd && (next == freshEnd || kept->key < next->key)) {
            c = *kept++;
            if (changes & kMoved) c.touching = boxes_[c.slotA].overlaps(boxes_[c.slotB]);
        } else if (next != freshEnd) {
            assert(kept == keptEnd || kept->key != next->key); // user values are unique
            c = *next++;
        } else {
            break;
        }
        merged_.push_back(c);
        if (c.touching)
            pairs_.push_back({static_cast<std::uint32_t>(c.key >> 32), static_cast<std::uint32_t>(c.key)});
    }
    candidates_.swap(merged_);
}

} // namespace paddock
