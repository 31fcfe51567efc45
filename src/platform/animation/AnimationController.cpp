// Animation controller state and call log.
#include "platform/animation/AnimationController.h"

#include "platform/core/JsonReader.h"

#include <cstdio>

namespace paddock {
namespace {

// Keeps what an animation controller has been told, without animating anything. Play and crossfade
// calls record the state per layer; the setters go through set(), which stores each parameter as a
// float whatever its kind, and the getters convert back from that float. These calls also append a
// line of text to the call log, which dumpState writes out with the layers. The field codec turns
// the parameter defaults into JSON and back.
std::string number(float v) {
    char buf[32];
    // %g keeps up to six significant digits and drops trailing zeros: 0.1f is logged as 0.1 and
    // 2.0f as 2.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace

// The JSON type of a default decides the parameter's kind, so the decimal point matters: 0 makes
// an Int, 0.0 a Float, false a Bool. The word "trigger" makes a Trigger that starts unset.
void FieldCodec<AnimatorParameters>::read(const Json& j, AnimatorParameters& v, FieldReader& r) {
    if (!j.is_object())
        r.fail("an object of parameter defaults {\"name\": false | 0 | 0.0 | \"trigger\"}", j);
    // Parameters held before are dropped, not merged with the ones read.
    v.clear();
    for (const auto& item : j.items()) {
        FieldScope scope(r, item.key());
        const Json& d = item.value();
        AnimatorParameter p;
        if (d.is_boolean())
            p = {AnimatorParameter::Kind::Bool, d.get<bool>() ? 1.0f : 0.0f};
        else if (d.is_number_integer() && fitsInt(d))
            p = {AnimatorParameter::Kind::Int, static_cast<float>(d.get<int>())};
        else if (d.is_number_float() && fitsFloat(d))
            p = {AnimatorParameter::Kind::Float, d.get<float>()};
        else if (d == "trigger")
            p = {AnimatorParameter::Kind::Trigger, 0.0f};
        else
            r.fail("false, an integer, a number with a decimal point or \"trigger\"", d);
        v[item.key()] = p;
    }
}

Json FieldCodec<AnimatorParameters>::write(const AnimatorParameters& v) {
    Json out = Json::object();
    for (const auto& [name, p] : v) {
        Json value;
        switch (p.kind) {
        case AnimatorParameter::Kind::Bool:
        case AnimatorParameter::Kind::Trigger:
            // A trigger is written as whether it is set, not as the word "trigger".
            value = p.value != 0;
            break;
        case AnimatorParameter::Kind::Int:
            value = static_cast<int>(p.value);
            break;
        case AnimatorParameter::Kind::Float:
            value = jsonFloat(p.value);
            break;
        }
        appendNewKey(out, name, std::move(value)); // names are unique: no search per key
    }
    return out;
}

void AnimationController::describe(ClassBuilder<AnimationController>& c) {
    c.field("states", &AnimationController::states, "the states it can play; the first plays at start");
    c.field("parameters", &AnimationController::parameters, "parameters with their defaults");
}

// The starting state goes straight into layer 0 without a line in the call log, so the log holds
// only calls made from outside. With no states, layer 0 has no entry.
void AnimationController::attached() {
    if (!states.empty()) layers_[0] = states.front();
}

void AnimationController::play(const std::string& state, int layer) {
    // Any negative layer becomes 0 before it is logged or stored. The state name is not checked
    // against the states list; hasState is there for that.
    layer = layer < 0 ? 0 : layer;
    calls_.push_back("play " + state + " " + std::to_string(layer));
    layers_[layer] = state;
}

void AnimationController::crossFade(const std::string& state, float seconds, int layer) {
    layer = layer < 0 ? 0 : layer;
    calls_.push_back("crossfade " + state + " " + number(seconds) + " " + std::to_string(layer));
    // The target state counts as current at once; the fade time goes into the log only.
    layers_[layer] = state;
}

void AnimationController::set(const std::string& name, AnimatorParameter::Kind kind, float value) {
    auto it = parameters.find(name);
    // An unknown name is added with the caller's kind. A known parameter keeps its kind and only
    // its value changes.
    if (it == parameters.end()) it = parameters.emplace(name, AnimatorParameter{kind, 0.0f}).first;
    it->second.value = value;
}

void AnimationController::setBool(const std::string& name, bool value) {
    calls_.push_back("bool " + name + " " + (value ? "true" : "false"));
    set(name, AnimatorParameter::Kind::Bool, value ? 1.0f : 0.0f);
}

void AnimationController::setInt(const std::string& name, int value) {
    calls_.push_back("int " + name + " " + std::to_string(value));
    set(name, AnimatorParameter::Kind::Int, static_cast<float>(value));
}

void AnimationController::setFloat(const std::string& name, float value) {
    calls_.push_back("float " + name + " " + number(value));
    set(name, AnimatorParameter::Kind::Float, value);
}

void AnimationController::setTrigger(const std::string& name) {
    calls_.push_back("trigger " + name);
    set(name, AnimatorParameter::Kind::Trigger, 1.0f);
}

bool AnimationController::getBool(const std::string& name) const {
    return getFloat(name) != 0;
}
int AnimationController::getInt(const std::string& name) const {
    // The cast cuts the fraction off: a stored 2.7 reads as 2. An unknown name reads as 0, and as
    // false in getBool.
    return static_cast<int>(getFloat(name));
}
float AnimationController::getFloat(const std::string& name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? 0.0f : it->second.value;
}

void AnimationController::dumpState(Json& out) const {
    Json layers = Json::object();
    // JSON keys are strings, so layer 0 appears as "0".
    for (const auto& [layer, state] : layers_)
        layers[std::to_string(layer)] = state;
    out["layers"] = layers;
    out["calls"] = calls_;
}

bool AnimationController::hasState(const std::string& state) const {
    for (const auto& s : states)
        if (s == state) return true;
    return false;
}

const std::string& AnimationController::stateOn(int layer) const {
    // Static, so the reference returned for a layer without a state stays valid after the call.
    static const std::string none;
    auto it = layers_.find(layer);
    return it == layers_.end() ? none : it->second;
}

} // namespace paddock
