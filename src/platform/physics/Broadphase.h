// The collision broadphase: which collider boxes overlap, kept up to date from step to step. Proxies sit
// in a dynamic AABB tree; candidate pairs are kept between calls and only proxies that changed are tested
// again, so a step costs about the moved proxies and the pairs, not all pairs of proxies. Standalone:
// boxes, user values and flags in, sorted pairs of user values out.
#pragma once

#include "platform/core/IndexPool.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/AabbTree.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace paddock {

// Two overlapping proxies, named by their user values, the lower one first. Ordered lexicographically.
struct OverlapPair {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    auto operator<=>(const OverlapPair&) const = default;
};

enum class ProxyId : std::uint32_t {};

// Proxies carry a box, a user value and a dynamic flag (the collider moves with a physics body). A pair
// is reported when the boxes overlap or touch and at least one side is dynamic: static scenery never meets
// static scenery. User values name the proxies in the pairs and must be unique among live proxies.
//
// Each proxy sits in the tree as its box grown by a margin. Pairs whose grown boxes overlap are kept as
// candidates with their touching state; a proxy that moves inside its grown box only has its candidates
// tested again, and only one that leaves it is looked up in the tree.
class Broadphase {
public:
    // `fatMargin` trades tree lookups against candidates: about the distance a proxy moves in a few steps.
    explicit Broadphase(float fatMargin = 0.2f);

    ProxyId add(const Aabb& box, std::uint32_t user, bool dynamic);
    void move(ProxyId id, const Aabb& box);
    void setDynamic(ProxyId id, bool dynamic);
    // The id may be handed out again by a later add.
    void remove(ProxyId id);

    const Aabb& box(ProxyId id) const { return boxes_[slotOf(id)]; }
    std::uint32_t user(ProxyId id) const { return proxies_[slotOf(id)].user; }
    bool isDynamic(ProxyId id) const { return proxies_[slotOf(id)].dynamic; }
    std::size_t proxyCount() const { return slots_.inUse(); }
    // Room for this many proxies and candidate pairs (two or three times the touching pairs).
    void reserve(std::size_t proxies, std::size_t candidatePairs);

    // Brings the pairs up to date with every change since the last call and returns them: each
    // overlapping pair once, sorted. The reference stays valid until the next call on this broadphase.
    const std::vector<OverlapPair>& findPairs();

private:
    struct Proxy {
        std::uint32_t user = 0;
        bool dynamic = false;
        bool live = false; // false while the slot is free
    };
    // A candidate pair: the sort key (lower user in the high half), the two slots and whether the boxes
    // themselves touch. Sixteen bytes, as every step streams through all of them.
    struct Candidate {
        std::uint64_t key;
        std::uint32_t slotA;
        std::uint32_t slotB : 31;
        std::uint32_t touching : 1;
    };
    // What changed about a slot since the last findPairs.
    enum Change : std::uint8_t {
        kMoved = 1,   // its box: retest its candidates
        kRequery = 2, // its grown box, flag or presence: find its candidates again
    };

    static std::uint32_t slotOf(ProxyId id) { return static_cast<std::uint32_t>(id); }
    void markChanged(std::uint32_t slot, std::uint8_t change);
    void queryChangedProxies();
    void mergeCandidates();

    float fatMargin_;
    AabbTree tree_;
    std::vector<Aabb> boxes_; // by slot, apart from the rest for the retests
    std::vector<Proxy> proxies_;
    IndexPool slots_;
    std::vector<std::uint8_t> changes_;  // Change bits by slot
    std::vector<std::uint32_t> changed_; // slots with any change bit
    std::vector<Candidate> candidates_, merged_, fresh_;
    std::vector<OverlapPair> pairs_;
};

} // namespace paddock
