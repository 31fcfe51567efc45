// Key and axis state.
#include "platform/services/Input.h"

#include <algorithm>
#include <array>

namespace paddock {
namespace {
// Key events keep a lasting set of held keys and two sets of changes, pressed and released, which
// endFrame() empties; held keys and axis values carry over to the next frame.
constexpr std::array<std::string_view, 20> kKeys = {
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Escape", "Space",  "W",      "A",      "S",      "D",      "Up",     "Down",   "Left",   "Right"};
}

bool Input::isKnownKey(std::string_view key) {
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}
bool Input::isKnownAxis(std::string_view axis) {
    return axis == "Vertical" || axis == "Horizontal";
}

float Input::getAxis(std::string_view axis) const {
    auto it = axes_.find(axis);
    // An axis that was never set reads as 0, the rest position.
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::keyDown(const std::string& key) {
    // A repeated down event for a held key inserts nothing, so it does not count as a new press.
    if (held_.insert(key).second) pressed_.insert(key);
}

void Input::keyUp(const std::string& key) {
    // Releasing a key that is not held is ignored. A key pressed and released within one frame
    // shows in both change sets.
    if (held_.erase(key)) released_.insert(key);
}

void Input::endFrame() {
    pressed_.clear();
    released_.clear();
}

} // namespace paddock
