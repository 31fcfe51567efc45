// The collision broadphase: which collider boxes overlap, kept up to date from step to step. Proxies sit
// in a dynamic AABB tree; the overlapping pairs are kept between calls and only proxies that changed are
// queried again, so a step costs about the moved proxies, not all of them. Standalone: boxes, user values
// and flags in, sorted pairs of user values out.
#pragma once

#include "platform/physics/Aabb.h"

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

// A bounding volume tree over fattened boxes: inner nodes hold the union of their children, leaves a box
// and a payload. Insertion picks a sibling by surface-area cost and rotations keep the tree balanced, so a
// box query visits about log n nodes. Nodes are pooled, so steady use allocates nothing.
class AabbTree {
public:
    using NodeIndex = std::int32_t;
    static constexpr NodeIndex kNone = -1;

    NodeIndex insert(const Aabb& box, std::uint32_t payload);
    void remove(NodeIndex leaf);
    // Gives a leaf a new box; the leaf keeps its index.
    void reinsert(NodeIndex leaf, const Aabb& box);
    const Aabb& box(NodeIndex node) const { return nodes_[static_cast<std::size_t>(node)].box; }
    int height() const { return root_ == kNone ? 0 : node(root_).height; }
    void reserve(std::size_t leaves);
    // Checks links, heights, balance and that every inner box encloses its children.
    bool isValid() const;

    // Calls visit(payload) for every leaf whose box overlaps `bounds`. Uses a scratch stack kept in the
    // tree, so queries must not run concurrently.
    template <class Visit>
    void query(const Aabb& bounds, Visit&& visit) {
        if (root_ == kNone) return;
        stack_.clear();
        stack_.push_back(root_);
        while (!stack_.empty()) {
            const Node& n = node(stack_.back());
            stack_.pop_back();
            if (!n.box.overlaps(bounds)) continue;
            if (n.isLeaf()) {
                visit(n.payload);
            } else {
                stack_.push_back(n.left);
                stack_.push_back(n.right);
            }
        }
    }

private:
    struct Node {
        Aabb box;
        NodeIndex parent = kNone; // next free node while pooled
        NodeIndex left = kNone;   // kNone for a leaf
        NodeIndex right = kNone;
        std::int32_t height = 0; // 0 for a leaf
        std::uint32_t payload = 0;
        bool isLeaf() const { return left == kNone; }
    };

    Node& node(NodeIndex i) { return nodes_[static_cast<std::size_t>(i)]; }
    const Node& node(NodeIndex i) const { return nodes_[static_cast<std::size_t>(i)]; }
    NodeIndex allocate();
    void release(NodeIndex i);
    void link(NodeIndex leaf);
    void unlink(NodeIndex leaf);
    void replaceChild(NodeIndex parent, NodeIndex from, NodeIndex to);
    void refitUpwards(NodeIndex from);
    NodeIndex balance(NodeIndex i);
    NodeIndex lift(NodeIndex parent, NodeIndex tall, NodeIndex other);
    bool isValidBelow(NodeIndex i, NodeIndex parent, std::size_t& leaves) const;

    std::vector<Node> nodes_;
    NodeIndex root_ = kNone;
    NodeIndex free_ = kNone;
    std::vector<NodeIndex> stack_;
};

enum class ProxyId : std::uint32_t {};

// Proxies carry a box, a user value and a dynamic flag (the collider moves with a physics body). A pair
// is reported when the boxes overlap or touch and at least one side is dynamic: static scenery never meets
// static scenery. User values name the proxies in the pairs and must be unique among live proxies.
class Broadphase {
public:
    // Tree leaves are the boxes grown by `fatMargin`, so small moves do not restructure the tree.
    explicit Broadphase(float fatMargin = 0.1f);

    ProxyId add(const Aabb& box, std::uint32_t user, bool dynamic);
    void move(ProxyId id, const Aabb& box);
    void setDynamic(ProxyId id, bool dynamic);
    // The id may be handed out again by a later add.
    void remove(ProxyId id);

    const Aabb& box(ProxyId id) const { return proxy(id).box; }
    std::uint32_t user(ProxyId id) const { return proxy(id).user; }
    bool isDynamic(ProxyId id) const { return proxy(id).dynamic; }
    std::size_t proxyCount() const { return proxies_.size() - freeSlots_.size(); }
    void reserve(std::size_t proxies, std::size_t pairs);

    // Brings the pairs up to date with every change since the last call and returns them: each
    // overlapping pair once, sorted. The reference stays valid until the next call on this broadphase.
    const std::vector<OverlapPair>& findPairs();

private:
    struct Proxy {
        Aabb box;
        AabbTree::NodeIndex leaf = AabbTree::kNone; // kNone while the slot is free
        std::uint32_t user = 0;
        bool dynamic = false;
    };
    // A kept pair: the sort key (lower user in the high half) and the two slots, to drop it when either
    // proxy changes.
    struct Entry {
        std::uint64_t key;
        std::uint32_t slotA, slotB;
    };

    static std::uint32_t slotOf(ProxyId id) { return static_cast<std::uint32_t>(id); }
    const Proxy& proxy(ProxyId id) const { return proxies_[slotOf(id)]; }
    void markChanged(std::uint32_t slot);
    void collectNewPairs();
    void mergeKeptWithNew();

    float fatMargin_;
    AabbTree tree_;
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint8_t> changedFlags_; // by slot
    std::vector<std::uint32_t> changed_;     // slots moved, added, removed or re-flagged since findPairs
    std::vector<Entry> kept_, merged_, fresh_;
    std::vector<OverlapPair> pairs_;
};

} // namespace paddock
