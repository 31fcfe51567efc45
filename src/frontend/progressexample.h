// The countdown bar: a bar that drains every frame and fills a little with each tap on its button. Filled
// past 0.98 before the countdown runs out, it wins the level; otherwise the level fails. The countdown is
// per frame: from 15 it runs out after 1,500 frames, whatever the frame rate.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class AnimationController;
class Image;
class Text;

class progressexample : public Behaviour {
public:
    static constexpr const char* className = "progressexample";
    static void describe(ClassBuilder<progressexample>& c);

    static constexpr float kStartTime = 15.0f;
    static constexpr float kCountdownStep = 0.01f; // per frame
    static constexpr float kTapFill = 0.03f;
    static constexpr float kDrainPerFrame = 0.001f;
    static constexpr float kDrainDivisor = 100.0f; // the frame time in seconds over this, per frame
    static constexpr float kWinningFill = 0.98f;   // the fill must be above this

    Ref<Image> mask;               // the bar; its fill is the progress
    float timer = 0;               // runtime: the countdown shown
    Ref<Text> timerTxt;            // shows the countdown
    bool lvlComplete = false;      // runtime: the outcome has been reported
    Ref<AnimationController> anim; // gets "tap" on every tap
    Ref<SceneObject> eventCam;     // activated on success

    void start() override;
    void update() override;

    void progressBarMaskValue();

    // "Time Left: N s" with N the countdown to the nearest whole second, never below 0.
    static std::string label(float timer);
};

} // namespace paddock
