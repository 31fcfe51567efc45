// The exercise mini-game's button cycle, presses and points.
#include "frontend/forcePT.h"

#include "frontend/GameBoard.h"

#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace paddock {

// Runs a game of pressing the open button, tied together by two flags. While IsActiveNot is true,
// update starts btnchk, which opens one random button and closes it again. A press reaches
// exercise, which plays the animation and clears a. Update then adds the points and sets a again
// as soon as it finds a button interactable, which after clickk has closed them all means the next
// window.
void forcePT::describe(ClassBuilder<forcePT>& c) {
    c.field("anim", &forcePT::anim, "the exercisers' animation controllers");
    c.field("btns", &forcePT::btns, "the four exercise buttons: sit-ups, push-ups, circles, belly");
    c.runtime("IsActiveNot", &forcePT::IsActiveNot, "no button cycle is running");
    c.runtime("a", &forcePT::a, "armed: the next press plays an exercise");
    c.runtime("scorevalue", &forcePT::scorevalue, "points");
    c.field("score", &forcePT::score, "shows the points");
    c.field("GM", &forcePT::GM, "the manager object carrying GameManager");
    c.field("btnsss", &forcePT::btnsss, "the buttons' container, hidden on success");
    c.field("controlss", &forcePT::controlss, "the driving controls, hidden while the game runs");

    c.op("situpss", &forcePT::situpss, "exercise: sit-ups");
    c.op("pushups", &forcePT::pushups, "exercise: push-ups");
    c.op("circless", &forcePT::circless, "exercise: circles");
    c.op("bellys", &forcePT::bellys, "exercise: belly");
    c.op("clickk", &forcePT::clickk, "make every exercise button non-interactable");
}

void forcePT::start() {
    if (HUD_PopupManager* hud = HUD_PopupManager::Instance.get()) hud->onhideControl();
    if (controlss) controlss->setActive(false);
}

void forcePT::showScore() {
    if (score) score->text = std::to_string(scorevalue);
}

void forcePT::update() {
    // Points grow in tens, so ten awards land exactly on 100 and the equality test cannot step
    // over it. The test stands before the award below, so the win is reported one frame after the
    // tenth award.
    if (scorevalue == kWinningScore && !successReported_) {
        successReported_ = true;
        showScore();
        if (GM)
            if (auto* manager = GM->getComponent<GameManager>()) manager->onSuccess();
        engine().log().line("Mission Clear");
        if (btnsss) btnsss->setActive(false);
    }
    // Setting a inside the loop stops a second open button from earning points for the same press.
    for (const Ref<Button>& b : btns)
        if (b && b->interactable && !a) {
            engine().log().line("Button 1 pressed 1 time");
            a = true;
            scorevalue += kPoints;
            showScore();
        }
    if (IsActiveNot) startSequence(btnchk());
    closeBoardOnceDecided(*this, GM ? GM->getComponent<GameManager>() : nullptr);
}

// Passing -1 matches no index, so every button closes.
void forcePT::setInteractable(int open) {
    for (std::size_t k = 0; k < btns.size(); ++k)
        if (btns[k]) btns[k]->interactable = static_cast<int>(k) == open;
}

Sequence forcePT::btnchk() {
    const int k = engine().random().range(0, 4);
    // Cleared before the first wait, so frames during the six-second cycle do not start a second
    // one.
    IsActiveNot = false;
    co_await seconds(kClosedWait);
    setInteractable(k);
    co_await seconds(kWindow);
    setInteractable(-1);
    IsActiveNot = true;
}

void forcePT::exercise(const char* trigger, std::initializer_list<std::size_t> closing) {
    if (controlss) controlss->setActive(false);
    // While a is false, the last press still awaits its points, so a further press plays nothing
    // and earns nothing.
    if (a) {
        for (const Ref<AnimationController>& exerciser : anim)
            if (exerciser) exerciser->setTrigger(trigger);
        a = false;
    }
    // One listener per button: attaching it again would change nothing but the list's length.
    for (std::size_t k : closing) {
        // closingAttached_ has four entries, so the indices in closing must stay within 0 to 3.
        if (k >= btns.size() || !btns[k] || closingAttached_[k]) continue;
        closingAttached_[k] = true;
        btns[k]->addListener([self = Ref<forcePT>(this)] {
            if (forcePT* game = self.get()) game->clickk();
        });
    }
}

void forcePT::situpss() {
    exercise("situps", {0});
}
void forcePT::pushups() {
    exercise("push", {1});
}
void forcePT::circless() {
    exercise("circle", {1, 2, 3});
}
void forcePT::bellys() {
    exercise("Belly", {1, 2, 3});
}
void forcePT::clickk() {
    setInteractable(-1);
}

} // namespace paddock
