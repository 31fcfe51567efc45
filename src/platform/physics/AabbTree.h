// A dynamic bounding volume tree over boxes named by small caller-chosen leaf ids: insert, remove,
// reinsert and overlap queries, with pooled nodes so steady use allocates nothing.
#pragma once

#include "platform/physics/Aabb.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace paddock {

// A bounding volume tree over boxes named by small caller-chosen leaf ids. Each inner node holds the
// boxes of its two children, so a query tests both from one cache line and only descends into the ones
// that overlap. A new leaf goes next to the sibling that grows the tree's surface area least, and on the
// way back up children are swapped with grandchildren where that shrinks the area (tree rotations), which
// keeps queries short as leaves come and go. Nodes are pooled, so steady use allocates nothing.
class AabbTree {
public:
    // Leaf ids are below 2^31 - 1 and dense enough to index an array.
    void insert(std::uint32_t leaf, const Aabb& box);
    void remove(std::uint32_t leaf);
    void reinsert(std::uint32_t leaf, const Aabb& box);
    bool contains(std::uint32_t leaf) const { return leaf < leaves_.size() && leaves_[leaf].inTree; }
    const Aabb& box(std::uint32_t leaf) const { return leaves_[leaf].box; }
    void reserve(std::size_t leaves);
    // Levels from the root to the deepest leaf; 0 when empty.
    int height() const;
    // Checks links and that every node holds its children's exact boxes.
    bool isValid() const;

    // Calls visit(leaf) for every leaf whose box overlaps `bounds`. Uses a scratch stack kept in the tree,
    // so queries must not run concurrently.
    template <class Visit>
    void query(const Aabb& bounds, Visit&& visit) {
        if (root_ == kNone) return;
        if (isLeaf(root_)) {
            if (leaves_[leafOf(root_)].box.overlaps(bounds)) visit(leafOf(root_));
            return;
        }
        stack_.clear();
        stack_.push_back(root_);
        while (!stack_.empty()) {
            const Node& n = nodes_[static_cast<std::size_t>(stack_.back())];
            stack_.pop_back();
            for (int side = 0; side < 2; ++side) {
                if (!n.box[side].overlaps(bounds)) continue;
                if (isLeaf(n.child[side])) {
                    visit(leafOf(n.child[side]));
                } else {
                    stack_.push_back(n.child[side]);
                }
            }
        }
    }

private:
    // A child reference: an inner node's index, or a leaf id stored as ~id (negative).
    using Ref = std::int32_t;
    using NodeIndex = std::int32_t;
    static constexpr Ref kNone = INT32_MIN;

    struct alignas(64) Node {
        Aabb box[2];
        Ref child[2] = {kNone, kNone};
        NodeIndex parent = kNone; // next free node while pooled
    };
    struct Leaf {
        Aabb box;
        NodeIndex parent = kNone;
        std::uint8_t side = 0; // which child of the parent it is
        bool inTree = false;
    };

    static bool isLeaf(Ref r) { return r < 0; }
    static std::uint32_t leafOf(Ref r) { return static_cast<std::uint32_t>(~r); }
    static Ref refOf(std::uint32_t leaf) { return ~static_cast<Ref>(leaf); }
    Node& node(NodeIndex i) { return nodes_[static_cast<std::size_t>(i)]; }
    const Node& node(NodeIndex i) const { return nodes_[static_cast<std::size_t>(i)]; }
    Aabb boxOf(Ref r) const;
    void setParent(Ref r, NodeIndex parent, int side);
    int sideOf(NodeIndex parent, Ref r) const { return node(parent).child[0] == r ? 0 : 1; }
    NodeIndex allocate();
    void release(NodeIndex i);
    void attach(std::uint32_t leaf);
    void detach(std::uint32_t leaf);
    void refitUpwards(NodeIndex from);
    void rotate(NodeIndex i);
    bool isValidBelow(Ref r, NodeIndex parent, int side, std::size_t& leaves) const;
    int heightBelow(Ref r) const;

    std::vector<Node> nodes_;
    std::vector<Leaf> leaves_;
    Ref root_ = kNone;
    NodeIndex free_ = kNone;
    std::vector<NodeIndex> stack_;
};

} // namespace paddock
