// Button clicks and bindings.
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"

namespace paddock {
namespace {
// Loads button bindings from scene data and runs them when the button is pressed. Reading stores
// the call name and argument at once, but hands the target to the reader with a callback that
// later fills one of two references: an object for its active flag, or a component for a named
// operation. Each press asks canBePressed first, then walks a copy of its binding list, so a
// binding may change the button's own lists while it runs.
constexpr const char* kSetActive = "SetActive";
}

bool reachableOnScreen(const SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    // The walk does not stop at the nearest canvas: an enabled canvas nested in a disabled one is
    // still out of reach.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const auto* canvas = o->getComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

// An object target wins over a component target, and with neither set the binding does nothing.
// std::get throws unless the argument is a bool, which read() checks before it asks for an object
// target.
void ButtonBinding::run() const {
    if (SceneObject* o = targetObject.get()) {
        o->setActive(std::get<bool>(arg));
        return;
    }
    if (Component* c = target.get()) c->classInfo().call(*c, call, arg);
}

void FieldCodec<ButtonBinding>::read(const Json& j, ButtonBinding& v, FieldReader& r) {
    if (!j.is_object() || !j.contains("target") || !j.contains("call") || !j["call"].is_string())
        r.fail("a binding {\"target\": {\"ref\": ..., \"component\": TYPE}, \"call\": NAME, \"arg\": VALUE}",
               j);
    for (const auto& item : j.items())
        if (item.key() != "target" && item.key() != "call" && item.key() != "arg") {
            FieldScope scope(r, item.key());
            r.fail("target, call or arg", Json(item.key()));
        }
    v.call = j["call"].get<std::string>();
    if (j.contains("arg")) {
        FieldScope scope(r, "arg");
        const Json& a = j["arg"];
        // The JSON type picks the stored type: 3 is kept as an int and 3.0 as a float. A whole
        // number that does not fit an int is refused, not turned into a float.
        if (a.is_boolean())
            v.arg = a.get<bool>();
        else if (a.is_number_integer() && fitsInt(a))
            v.arg = a.get<int>();
        else if (a.is_number_float() && fitsFloat(a))
            v.arg = a.get<float>();
        else if (a.is_string())
            v.arg = a.get<std::string>();
        else
            r.fail("an int, float, bool or string argument", a);
    }
    FieldScope scope(r, "target");
    // Needs the argument parsed above. The callbacks here and below hold v by reference, so the
    // binding must stay at its address until they have run.
    if (v.call == kSetActive && j["target"].is_object() && !j["target"].contains("component")) {
        if (!std::holds_alternative<bool>(v.arg)) r.fail("SetActive on an object taking a bool \"arg\"", j);
        r.deferObject(j["target"], [&v](SceneObject& o) { v.targetObject = &o; });
        return;
    }
    // The target is the component whose class has the operation, with the argument it takes.
    r.deferComponent(j["target"],
                     "component with an operation \"" + v.call + "\" taking " + argKindName(argKindOf(v.arg)),
                     [&v](Component& c) {
                         const OperationInfo* op = c.classInfo().operation(v.call);
                         const ArgKind given = argKindOf(v.arg);
                         // An int passes for a float operation, so "arg": 2 fits one taking a
                         // float, but 2.0 does not fit one taking an int.
                         const bool fits =
                             op && (op->arg == given || (op->arg == ArgKind::Float && given == ArgKind::Int));
                         if (fits) v.target = &c;
                         return fits;
                     });
}

Json FieldCodec<ButtonBinding>::write(const ButtonBinding& v) {
    Json out = Json::object();
    if (v.targetObject)
        out["target"] = v.targetObject->path();
    else
        out["target"] = v.target ? Json(v.target->object().path()) : Json(nullptr);
    out["call"] = v.call;
    std::visit(
        [&out](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            // Without an argument the key is left out, since read() would refuse a null "arg".
            if constexpr (!std::is_same_v<A, std::monostate>) out["arg"] = a;
        },
        v.arg);
    return out;
}

void Button::describe(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable, "the button reacts to the player");
    c.field("onClick", &Button::onClick, "operations run on a click, in order");
    c.field("onPointerDown", &Button::onPointerDown, "operations run when the pointer goes down on it");
    c.field("onPointerUp", &Button::onPointerUp, "operations run when the pointer goes up on it");
}

bool Button::canBePressed() const {
    return enabled() && interactable && reachableOnScreen(object());
}

bool Button::click() {
    if (!canBePressed()) return false;
    // The lists as they were when the click came: a binding or listener may change them, and what it
    // adds waits for the next click.
    const std::vector<ButtonBinding> bindings = onClick;
    const std::size_t count = listeners_.size();
    for (const ButtonBinding& b : bindings)
        b.run();
    // With three listeners at the click, one added meanwhile is not reached because count stays 3,
    // and if the first clears the list the loop ends at i = 1.
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        // Called through a copy, because the listener may clear or grow the vector that holds it.
        auto listener = listeners_[i];
        listener();
    }
    return true;
}

bool Button::pointerDown() {
    if (!canBePressed()) return false;
    const std::vector<ButtonBinding> bindings = onPointerDown;
    for (const ButtonBinding& b : bindings)
        b.run();
    return true;
}

bool Button::pointerUp() {
    if (!canBePressed()) return false;
    const std::vector<ButtonBinding> bindings = onPointerUp;
    for (const ButtonBinding& b : bindings)
        b.run();
    return true;
}

} // namespace paddock
