// A UI button. A click runs the designer's bindings from the scene data, then the listeners game code
// added, in order. Pointer down and up have bindings of their own. A button that is not active in the
// hierarchy, not interactable, or under a disabled canvas does nothing, as for a player.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <functional>
#include <string>
#include <vector>

namespace paddock {

// One designer binding: an operation of a component, by name, with an optional argument; or, with
// "call": "SetActive" and a bool argument on an object reference with no component, that object's own
// active flag (a start button that hides itself, a panel shown by a click).
struct ButtonBinding {
    Ref<Component> target;
    std::string call;
    CallArg arg;
    Ref<SceneObject> targetObject = {}; // set for an object's SetActive
    void run() const;
};

template <>
struct FieldCodec<ButtonBinding> {
    static void read(const Json& j, ButtonBinding& v, FieldReader& r);
    static Json write(const ButtonBinding& v);
};

class Button : public Component {
public:
    static constexpr const char* className = "Button";
    static void describe(ClassBuilder<Button>& c);

    bool interactable = true;
    std::vector<ButtonBinding> onClick;
    std::vector<ButtonBinding> onPointerDown;
    std::vector<ButtonBinding> onPointerUp;

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    bool canBePressed() const;
    // False when the button cannot be pressed now.
    bool click();
    bool pointerDown();
    bool pointerUp();

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace paddock
