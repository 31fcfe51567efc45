// The advance shared by every link of a checkpoint chain: the links are the children of one parent in
// chain order, so advancing activates the sibling that follows the current link and removes the current
// link. While the first link stays the first child that is the child at index 1; a link whose earlier
// sibling is still waiting for its end-of-frame removal hands over to its own follower all the same.
#pragma once

namespace paddock {

class SceneObject;

// The sibling that follows `link`, or nullptr for the last link or a link without a parent.
SceneObject* nextLink(const SceneObject& link);
// Activates the next link and removes `link` at the end of the frame. The last link, or one without a
// parent, stays as it is; returns whether the chain advanced.
bool advanceChain(SceneObject& link);

} // namespace paddock
