// The advance shared by every link of a checkpoint chain: the links are the children of one parent, the
// active one is always the first, so advancing activates the second child and removes the current link.
#pragma once

namespace paddock {

class SceneObject;

// Activates the next link and removes `link` at the end of the frame. A link whose parent holds fewer than
// two children (the last link) or that has no parent stays as it is; returns whether the chain advanced.
bool advanceChain(SceneObject& link);

} // namespace paddock
