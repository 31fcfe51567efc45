// An animation controller: the state playing on each layer, bool, int, float and trigger parameters, and
// a log of every call for tests and the dump. The animation itself is the window front end's business.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <map>
#include <string>
#include <vector>

namespace paddock {

struct AnimatorParameter {
    enum class Kind { Bool, Int, Float, Trigger } kind = Kind::Float;
    float value = 0; // bools and set triggers are 1
};

using AnimatorParameters = std::map<std::string, AnimatorParameter, std::less<>>;

template <>
struct FieldCodec<AnimatorParameters> {
    // {"door": 0, "open": false, "x": 0.0, "tap": "trigger"}
    static void read(const Json& j, AnimatorParameters& v, FieldReader& r);
    static Json write(const AnimatorParameters& v);
};

class AnimationController : public Component {
public:
    static constexpr const char* className = "AnimationController";
    static void describe(ClassBuilder<AnimationController>& c);

    std::vector<std::string> states;
    AnimatorParameters parameters;

    // Layer -1 means layer 0, as the game passes it when it names no layer.
    void play(const std::string& state, int layer = -1);
    void crossFade(const std::string& state, float seconds, int layer = -1);
    void setBool(const std::string& name, bool value);
    void setInt(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    void setTrigger(const std::string& name);
    bool getBool(const std::string& name) const;
    int getInt(const std::string& name) const;
    float getFloat(const std::string& name) const;

    bool hasState(const std::string& state) const;
    const std::string& stateOn(int layer) const;
    const std::map<int, std::string>& layers() const { return layers_; }
    const std::vector<std::string>& calls() const { return calls_; }
    void dumpState(Json& out) const override;

protected:
    void attached() override;

private:
    void set(const std::string& name, AnimatorParameter::Kind kind, float value);
    std::map<int, std::string> layers_;
    std::vector<std::string> calls_;
};

} // namespace paddock
