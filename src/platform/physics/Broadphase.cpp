// The bounding volume tree and the broadphase built on it. The tree is the usual incremental one: a new
// leaf goes next to the sibling that grows the tree's surface area least, and single rotations on the
// way back up keep the two children of every node within one level of height of each other.
#include "platform/physics/Broadphase.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace paddock {

// ---- AabbTree ----

void AabbTree::reserve(std::size_t leaves) {
    nodes_.reserve(leaves * 2);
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
    Node& n = node(i);
    n.height = -1;
    n.left = n.right = kNone;
    n.parent = free_;
    free_ = i;
}

AabbTree::NodeIndex AabbTree::insert(const Aabb& box, std::uint32_t payload) {
    const NodeIndex leaf = allocate();
    Node& n = node(leaf);
    n.box = box;
    n.payload = payload;
    link(leaf);
    return leaf;
}

void AabbTree::remove(NodeIndex leaf) {
    assert(node(leaf).isLeaf() && node(leaf).height == 0);
    unlink(leaf);
    release(leaf);
}

void AabbTree::reinsert(NodeIndex leaf, const Aabb& box) {
    unlink(leaf);
    node(leaf).box = box;
    link(leaf);
}

void AabbTree::replaceChild(NodeIndex parent, NodeIndex from, NodeIndex to) {
    if (parent == kNone) {
        root_ = to;
        return;
    }
    Node& p = node(parent);
    if (p.left == from) {
        p.left = to;
    } else {
        assert(p.right == from);
        p.right = to;
    }
}

void AabbTree::link(NodeIndex leaf) {
    if (root_ == kNone) {
        root_ = leaf;
        node(leaf).parent = kNone;
        return;
    }

    // Walk down towards the sibling of least cost. Pairing the leaf with node i costs the area of the new
    // parent; every step further down also grows i's box, a cost each descendant inherits.
    const Aabb leafBox = node(leaf).box;
    NodeIndex sibling = root_;
    while (!node(sibling).isLeaf()) {
        const Node& n = node(sibling);
        const float area = n.box.halfArea();
        const float combinedArea = n.box.merged(leafBox).halfArea();
        const float pairHere = 2.0f * combinedArea;
        const float inherited = 2.0f * (combinedArea - area);
        auto descendCost = [&](NodeIndex child) {
            const Node& c = node(child);
            const float grown = c.box.merged(leafBox).halfArea();
            return (c.isLeaf() ? grown : grown - c.box.halfArea()) + inherited;
        };
        const float leftCost = descendCost(n.left);
        const float rightCost = descendCost(n.right);
        if (pairHere < leftCost && pairHere < rightCost) break;
        sibling = leftCost < rightCost ? n.left : n.right;
    }

    const NodeIndex oldParent = node(sibling).parent;
    const NodeIndex newParent = allocate(); // may move nodes_: no references held across it
    Node& p = node(newParent);
    p.parent = oldParent;
    p.left = sibling;
    p.right = leaf;
    p.box = leafBox.merged(node(sibling).box);
    p.height = node(sibling).height + 1;
    replaceChild(oldParent, sibling, newParent);
    node(sibling).parent = newParent;
    node(leaf).parent = newParent;
    refitUpwards(oldParent);
}

void AabbTree::unlink(NodeIndex leaf) {
    if (leaf == root_) {
        root_ = kNone;
        return;
    }
    const NodeIndex parent = node(leaf).parent;
    const NodeIndex grandParent = node(parent).parent;
    const NodeIndex sibling = node(parent).left == leaf ? node(parent).right : node(parent).left;
    replaceChild(grandParent, parent, sibling);
    node(sibling).parent = grandParent;
    release(parent);
    refitUpwards(grandParent);
}

void AabbTree::refitUpwards(NodeIndex from) {
    for (NodeIndex i = from; i != kNone;) {
        i = balance(i);
        Node& n = node(i);
        n.height = 1 + std::max(node(n.left).height, node(n.right).height);
        n.box = node(n.left).box.merged(node(n.right).box);
        i = n.parent;
    }
}

AabbTree::NodeIndex AabbTree::balance(NodeIndex i) {
    const Node& n = node(i);
    if (n.isLeaf() || n.height < 2) return i;
    const int diff = node(n.right).height - node(n.left).height;
    if (diff > 1) return lift(i, n.right, n.left);
    if (diff < -1) return lift(i, n.left, n.right);
    return i;
}

// Rotates `tall`, the taller child of `parent`, into parent's place. `tall` keeps its taller child and
// takes `parent` as the other; `parent` keeps `other` and takes tall's shorter child.
AabbTree::NodeIndex AabbTree::lift(NodeIndex parent, NodeIndex tall, NodeIndex other) {
    Node& up = node(tall);
    Node& down = node(parent);
    const bool leftIsTaller = node(up.left).height > node(up.right).height;
    const NodeIndex keep = leftIsTaller ? up.left : up.right;
    const NodeIndex give = leftIsTaller ? up.right : up.left;

    up.parent = down.parent;
    replaceChild(up.parent, parent, tall);
    down.parent = tall;
    up.left = parent;
    up.right = keep;

    if (down.left == tall) {
        down.left = give;
    } else {
        down.right = give;
    }
    node(give).parent = parent;

    down.box = node(other).box.merged(node(give).box);
    down.height = 1 + std::max(node(other).height, node(give).height);
    up.box = down.box.merged(node(keep).box);
    up.height = 1 + std::max(down.height, node(keep).height);
    return tall;
}

bool AabbTree::isValidBelow(NodeIndex i, NodeIndex parent, std::size_t& leaves) const {
    const Node& n = node(i);
    if (n.parent != parent) return false;
    if (n.isLeaf()) {
        ++leaves;
        return n.height == 0 && n.right == kNone;
    }
    if (n.right == kNone) return false;
    const Node& l = node(n.left);
    const Node& r = node(n.right);
    if (n.height != 1 + std::max(l.height, r.height) || std::abs(l.height - r.height) > 1) return false;
    if (!n.box.contains(l.box) || !n.box.contains(r.box)) return false;
    return isValidBelow(n.left, i, leaves) && isValidBelow(n.right, i, leaves);
}

bool AabbTree::isValid() const {
    std::size_t pooled = 0;
    for (NodeIndex i = free_; i != kNone; i = node(i).parent)
        ++pooled;
    std::size_t reached = 0;
    if (root_ != kNone && !isValidBelow(root_, kNone, reached)) return false;
    // Every node is either pooled or in the tree: a tree of k leaves has k - 1 inner nodes.
    const std::size_t inTree = reached == 0 ? 0 : 2 * reached - 1;
    return pooled + inTree == nodes_.size();
}

// ---- Broadphase ----

namespace {

std::uint64_t pairKey(std::uint32_t userA, std::uint32_t userB) {
    const std::uint32_t lo = std::min(userA, userB);
    const std::uint32_t hi = std::max(userA, userB);
    return (std::uint64_t{lo} << 32) | hi;
}

} // namespace

Broadphase::Broadphase(float fatMargin) : fatMargin_(fatMargin) {}

void Broadphase::reserve(std::size_t proxies, std::size_t pairs) {
    tree_.reserve(proxies);
    proxies_.reserve(proxies);
    changedFlags_.reserve(proxies);
    changed_.reserve(proxies);
    kept_.reserve(pairs);
    merged_.reserve(pairs);
    fresh_.reserve(pairs);
    pairs_.reserve(pairs);
}

ProxyId Broadphase::add(const Aabb& box, std::uint32_t user, bool dynamic) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
        changedFlags_.push_back(0);
    }
    Proxy& p = proxies_[slot];
    p.box = box;
    p.user = user;
    p.dynamic = dynamic;
    p.leaf = tree_.insert(box.grown(fatMargin_), slot);
    markChanged(slot);
    return ProxyId{slot};
}

void Broadphase::move(ProxyId id, const Aabb& box) {
    const std::uint32_t slot = slotOf(id);
    Proxy& p = proxies_[slot];
    assert(p.leaf != AabbTree::kNone);
    if (p.box == box) return;
    p.box = box;
    if (!tree_.box(p.leaf).contains(box)) tree_.reinsert(p.leaf, box.grown(fatMargin_));
    markChanged(slot);
}

void Broadphase::setDynamic(ProxyId id, bool dynamic) {
    const std::uint32_t slot = slotOf(id);
    Proxy& p = proxies_[slot];
    assert(p.leaf != AabbTree::kNone);
    if (p.dynamic == dynamic) return;
    p.dynamic = dynamic;
    markChanged(slot);
}

void Broadphase::remove(ProxyId id) {
    const std::uint32_t slot = slotOf(id);
    Proxy& p = proxies_[slot];
    assert(p.leaf != AabbTree::kNone);
    tree_.remove(p.leaf);
    p.leaf = AabbTree::kNone;
    freeSlots_.push_back(slot);
    markChanged(slot);
}

void Broadphase::markChanged(std::uint32_t slot) {
    if (changedFlags_[slot]) return;
    changedFlags_[slot] = 1;
    changed_.push_back(slot);
}

const std::vector<OverlapPair>& Broadphase::findPairs() {
    if (changed_.empty()) return pairs_;
    collectNewPairs();
    mergeKeptWithNew();
    for (const std::uint32_t slot : changed_)
        changedFlags_[slot] = 0;
    changed_.clear();
    return pairs_;
}

// Every pair of a changed proxy is found again from scratch. A pair of two changed proxies is found
// from both sides and kept from the lower slot only.
void Broadphase::collectNewPairs() {
    fresh_.clear();
    for (const std::uint32_t slot : changed_) {
        const Proxy& p = proxies_[slot];
        if (p.leaf == AabbTree::kNone) continue;
        tree_.query(p.box, [&](std::uint32_t other) {
            if (other == slot) return;
            const Proxy& q = proxies_[other];
            if (!p.dynamic && !q.dynamic) return;
            if (changedFlags_[other] && other < slot) return;
            if (!p.box.overlaps(q.box)) return;
            fresh_.push_back({pairKey(p.user, q.user), slot, other});
        });
    }
    std::sort(fresh_.begin(), fresh_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

// Pairs of two unchanged proxies still hold; the rest were found again. Both lists are sorted, so one
// merge gives the new sorted set.
void Broadphase::mergeKeptWithNew() {
    merged_.clear();
    pairs_.clear();
    auto emit = [this](const Entry& e) {
        merged_.push_back(e);
        pairs_.push_back({static_cast<std::uint32_t>(e.key >> 32), static_cast<std::uint32_t>(e.key)});
    };
    auto next = fresh_.begin();
    for (const Entry& e : kept_) {
        if (changedFlags_[e.slotA] || changedFlags_[e.slotB]) continue;
        for (; next != fresh_.end() && next->key < e.key; ++next)
            emit(*next);
        assert(next == fresh_.end() || next->key != e.key); // user values are unique
        emit(e);
    }
    for (; next != fresh_.end(); ++next)
        emit(*next);
    kept_.swap(merged_);
}

} // namespace paddock
