// The countdown bar's taps, drain, countdown and outcome.
#include "frontend/progressexample.h"

#include "frontend/GameBoard.h"

#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace paddock {

// Runs a tapping race against a falling bar, with the fill amount of mask as the only record of
// progress. Taps arrive through progressBarMaskValue and only raise the fill; update drains it,
// judges it and counts down. The first outcome sets lvlComplete, after which update still
// refreshes the label and drains the bar but reports nothing more.
void progressexample::describe(ClassBuilder<progressexample>& c) {
    c.field("mask", &progressexample::mask, "the bar; its fill amount is the progress");
    c.runtime("timer", &progressexample::timer, "the countdown, 0.01 less each frame");
    c.field("timerTxt", &progressexample::timerTxt, "shows the countdown");
    c.runtime("lvlComplete", &progressexample::lvlComplete, "the outcome has been reported");
    c.field("anim", &progressexample::anim, "receives the \"tap\" trigger on every tap");
    c.field("eventCam", &progressexample::eventCam, "the camera object activated on success");

    c.op("progressBarMaskValue", &progressexample::progressBarMaskValue, "one tap: fill the bar a little");
}

// Halves round away from zero: 14.5 shows 15 s and 14.49 shows 14 s.
std::string progressexample::label(float timer) {
    // Rounded as a whole number; the last frames of the countdown dip just below 0, shown as 0, not -0.
    const long seconds = std::max(0L, std::lround(timer));
    return "Time Left: " + std::to_string(seconds) + " s";
}

void progressexample::start() {
    timer = kStartTime;
    lvlComplete = false;
}

void progressexample::progressBarMaskValue() {
    if (mask) mask->setFillAmount(mask->fillAmount() + kTapFill);
    if (anim) anim->setTrigger("tap");
}

void progressexample::update() {
    if (timerTxt) timerTxt->text = label(timer);
    const float dt = engine().time().deltaTime();
    // At 60 frames a second this takes about 0.00117 a frame, so one tap of 0.03 is used up in
    // roughly 26 frames.
    if (mask) mask->setFillAmount(mask->fillAmount() - (dt / kDrainDivisor + kDrainPerFrame));
    closeBoardOnceDecided(*this, GameManager::Instance.get());
    if (lvlComplete) return;
    // Judged after the drain and before the countdown, so a bar that is full enough in the frame
    // where time is up still wins. Without a mask only the countdown can decide.
    if (mask && mask->fillAmount() > kWinningFill) {
        if (GameManager* manager = GameManager::Instance.get()) manager->onSuccess();
        if (eventCam) eventCam->setActive(true);
        lvlComplete = true;
        // Called again because the call above ran before this frame's outcome was reported.
        closeBoardOnceDecided(*this, GameManager::Instance.get());
        return;
    }
    if (timer > 0) {
        timer -= kCountdownStep;
    } else {
        if (GameManager* manager = GameManager::Instance.get()) manager->onFail();
        lvlComplete = true;
        closeBoardOnceDecided(*this, GameManager::Instance.get());
    }
}

} // namespace paddock
