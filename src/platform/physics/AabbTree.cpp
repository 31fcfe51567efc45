// The bounding volume tree. It is the usual incremental one: a new leaf goes next to the sibling that grows
// the tree's surface area least, found by a greedy walk down, and rotations on the way back up undo the
// worst of what greedy insertion and removal leave behind.
#include "platform/physics/AabbTree.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace paddock {

void AabbTree::reserve(std::size_t leaves) {
    nodes_.reserve(leaves);
    leaves_.reserve(leaves);
    stack_.reserve(64);
}

AabbTree::NodeIndex AabbTree::allocate() {
    if (free_ != kNone) {
        const NodeIndex i = free_;
        free_ = node(i).parent;
        node(i) = Node{};
        return i;
    }
    nodes_.emplace_back();
    return static_cast<NodeIndex>(nodes_.size() - 1);
}

void AabbTree::release(NodeIndex i) {
    node(i) = Node{};
    node(i).parent = free_;
    free_ = i;
}

Aabb AabbTree::boxOf(Ref r) const {
    if (isLeaf(r)) return leaves_[leafOf(r)].box;
    const Node& n = node(r);
    return n.box[0].merged(n.box[1]);
}

void AabbTree::setParent(Ref r, NodeIndex parent, int side) {
    if (isLeaf(r)) {
        Leaf& leaf = leaves_[leafOf(r)];
        leaf.parent = parent;
        leaf.side = static_cast<std::uint8_t>(side);
    } else {
        node(r).parent = parent;
    }
}

void AabbTree::insert(std::uint32_t leaf, const Aabb& box) {
    assert(leaf < (1u << 31) - 1 && !contains(leaf));
    if (leaf >= leaves_.size()) leaves_.resize(leaf + 1);
    leaves_[leaf].box = box;
    leaves_[leaf].inTree = true;
    attach(leaf);
}

void AabbTree::remove(std::uint32_t leaf) {
    assert(contains(leaf));
    detach(leaf);
    leaves_[leaf].inTree = false;
}

void AabbTree::reinsert(std::uint32_t leaf, const Aabb& box) {
    assert(contains(leaf));
    detach(leaf);
    leaves_[leaf].box = box;
    attach(leaf);
}

void AabbTree::attach(std::uint32_t leaf) {
    const Ref leafRef = refOf(leaf);
    const Aabb leafBox = leaves_[leaf].box;
    if (root_ == kNone) {
        root_ = leafRef;
        setParent(leafRef, kNone, 0);
        return;
    }

    // Walk down towards the sibling of least cost. Pairing the leaf with a node costs the area of the new
    // parent; every step further down also grows the node's box, a cost its descendants inherit.
    Ref sibling = root_;
    Aabb siblingBox = boxOf(root_);
    while (!isLeaf(sibling)) {
        const Node& n = node(sibling);
        const float combinedArea = siblingBox.merged(leafBox).halfArea();
        const float pairHere = 2.0f * combinedArea;
        const float inherited = 2.0f * (combinedArea - siblingBox.halfArea());
        float cost[2];
        for (int side = 0; side < 2; ++side) {
            const float grown = n.box[side].merged(leafBox).halfArea();
            cost[side] = (isLeaf(n.child[side]) ? grown : grown - n.box[side].halfArea()) + inherited;
        }
        if (pairHere < cost[0] && pairHere < cost[1]) break;
        const int side = cost[0] < cost[1] ? 0 : 1;
        siblingBox = n.box[side];
        sibling = n.child[side];
    }

    NodeIndex oldParent;
    int oldSide = 0;
    if (isLeaf(sibling)) {
        oldParent = leaves_[leafOf(sibling)].parent;
        oldSide = leaves_[leafOf(sibling)].side;
    } else {
        oldParent = node(sibling).parent;
        if (oldParent != kNone) oldSide = sideOf(oldParent, sibling);
    }
    const NodeIndex parent = allocate(); // may move nodes_: no references held across it
    Node& p = node(parent);
    p.child[0] = sibling;
    p.box[0] = siblingBox;
    p.child[1] = leafRef;
    p.box[1] = leafBox;
    p.parent = oldParent;
    setParent(sibling, parent, 0);
    setParent(leafRef, parent, 1);
    if (oldParent == kNone) {
        root_ = parent;
    } else {
        node(oldParent).child[oldSide] = parent;
    }
    refitUpwards(parent);
}

void AabbTree::detach(std::uint32_t leaf) {
    const NodeIndex parent = leaves_[leaf].parent;
    if (parent == kNone) {
        root_ = kNone;
        return;
    }
    const int side = leaves_[leaf].side;
    const Ref sibling = node(parent).child[1 - side];
    const Aabb siblingBox = node(parent).box[1 - side];
    const NodeIndex grandParent = node(parent).parent;
    release(parent);
    if (grandParent == kNone) {
        root_ = sibling;
        setParent(sibling, kNone, 0);
        return;
    }
    const int parentSide = sideOf(grandParent, parent);
    Node& g = node(grandParent);
    g.child[parentSide] = sibling;
    g.box[parentSide] = siblingBox;
    setParent(sibling, grandParent, parentSide);
    refitUpwards(grandParent);
}

// Node `from` holds its children's current boxes; this carries its box up to the root, rotating on the
// way. Once a box comes out unchanged, nothing above it changes either, bar one more chance to rotate.
void AabbTree::refitUpwards(NodeIndex from) {
    for (NodeIndex i = from; i != kNone;) {
        rotate(i);
        const NodeIndex parent = node(i).parent;
        if (parent == kNone) return;
        Aabb& held = node(parent).box[sideOf(parent, i)];
        const Aabb now = boxOf(i);
        if (held == now) {
            rotate(parent);
            return;
        }
        held = now;
        i = parent;
    }
}

// Swaps one child of node i with a grandchild under the other child when that shrinks the other child's
// box. Node i's own box stays the same, as it still holds the same leaves.
void AabbTree::rotate(NodeIndex i) {
    float bestGain = 0.0f;
    int upSide = 0, downSide = 0; // the child of i that moves down; the grandchild that moves up
    const Node& n = node(i);
    for (int side = 0; side < 2; ++side) {
        const Ref across = n.child[1 - side];
        if (isLeaf(across)) continue;
        const Node& a = node(across);
        const float area = n.box[1 - side].halfArea();
        for (int grand = 0; grand < 2; ++grand) {
            // n.child[side] takes the place of a.child[grand] beside a.child[1 - grand].
            const float gain = area - n.box[side].merged(a.box[1 - grand]).halfArea();
            if (gain > bestGain) {
                bestGain = gain;
                downSide = side;
                upSide = grand;
            }
        }
    }
    if (bestGain <= 0.0f) return;

    Node& top = node(i);
    const NodeIndex acrossIndex = top.child[1 - downSide];
    Node& across = node(acrossIndex);
    const Ref down = top.child[downSide];
    const Ref up = across.child[upSide];
    const Aabb downBox = top.box[downSide];
    top.child[downSide] = up;
    top.box[downSide] = across.box[upSide];
    across.child[upSide] = down;
    across.box[upSide] = downBox;
    top.box[1 - downSide] = across.box[0].merged(across.box[1]);
    setParent(up, i, downSide);
    setParent(down, acrossIndex, upSide);
}

int AabbTree::heightBelow(Ref r) const {
    if (isLeaf(r)) return 0;
    return 1 + std::max(heightBelow(node(r).child[0]), heightBelow(node(r).child[1]));
}

int AabbTree::height() const {
    return root_ == kNone ? 0 : 1 + heightBelow(root_);
}

bool AabbTree::isValidBelow(Ref r, NodeIndex parent, int side, std::size_t& leaves) const {
    if (isLeaf(r)) {
        const Leaf& leaf = leaves_[leafOf(r)];
        ++leaves;
        return leaf.inTree && leaf.parent == parent && (parent == kNone || leaf.side == side);
    }
    const Node& n = node(r);
    if (n.parent != parent) return false;
    for (int s = 0; s < 2; ++s) {
        if (n.child[s] == kNone || !(n.box[s] == boxOf(n.child[s]))) return false;
        if (!isValidBelow(n.child[s], r, s, leaves)) return false;
    }
    return true;
}

bool AabbTree::isValid() const {
    std::size_t pooled = 0;
    for (NodeIndex i = free_; i != kNone; i = node(i).parent) {
        if (node(i).child[0] != kNone) return false;
        ++pooled;
    }
    std::size_t reached = 0;
    if (root_ != kNone && !isValidBelow(root_, kNone, 0, reached)) return false;
    const auto inTree = static_cast<std::size_t>(
        std::count_if(leaves_.begin(), leaves_.end(), [](const Leaf& l) { return l.inTree; }));
    // Every node is pooled or in the tree, and a tree of k leaves has k - 1 inner nodes.
    return reached == inTree && pooled + (reached == 0 ? 0 : reached - 1) == nodes_.size();
}

} // namespace paddock
