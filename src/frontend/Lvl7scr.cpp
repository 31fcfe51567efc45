// The dance mini-game's beats, taps and outcome.
#include "frontend/Lvl7scr.h"

#include "frontend/GameBoard.h"

#include "level/AudioManager.h"
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace paddock {
namespace {
constexpr const char* kDance = "dan";
constexpr float kCrossFade = 0.1f;
} // namespace

void Lvl7scr::describe(ClassBuilder<Lvl7scr>& c) {
    c.field("gamemanager", &Lvl7scr::gamemanager, "the manager object with GameManager and HUD_PopupManager");
    c.field("AM", &Lvl7scr::AM, "plays the correct and wrong clips");
    c.field("buttons", &Lvl7scr::buttons, "the four dance buttons; entry k is bound to dancek");
    c.runtime("lives", &Lvl7scr::lives, "lives left");
    c.runtime("score", &Lvl7scr::score, "right taps so far");
    c.runtime("currentval", &Lvl7scr::currentval, "the button lit in this beat");
    c.runtime("canpress", &Lvl7scr::canpress, "a button is lit and the beat's first tap is still to come");
    c.runtime("runonce", &Lvl7scr::runonce, "the outcome has been reported");
    c.field("livesnscore", &Lvl7scr::livesnscore, "labels: 0 shows the lives, 1 the score");
    c.field("playeranimator", &Lvl7scr::playeranimator, "the dancing horse's animation controller");

    // start() schedules the beat by this same string, so the two must be renamed together.
    c.op("chooserand", &Lvl7scr::chooserand, "one beat: light a random button");
    c.op("dance0", &Lvl7scr::dance0, "tap on dance button 0");
    c.op("dance1", &Lvl7scr::dance1, "tap on dance button 1");
    c.op("dance2", &Lvl7scr::dance2, "tap on dance button 2");
    c.op("dance3", &Lvl7scr::dance3, "tap on dance button 3");
}

void Lvl7scr::start() {
    // Beats fall at 3, 7, 11 seconds and so on. Until the first one `canpress` is false, so early
    // taps neither score nor cost a life.
    invokeRepeating("chooserand", kFirstBeat, kBeat);
    lives = kLives;
    tintAll();
    if (AnimationController* a = playeranimator.get()) {
        a->crossFade(kDance, kCrossFade, kDanceLayer);
        a->play(kDance, kDanceLayer);
    }
}

void Lvl7scr::tint(std::size_t k, float alpha) {
    // A short list or an unset entry is skipped, so callers need not check the index. The beat
    // still counts even if its button can't be drawn lit.
    if (k >= buttons.size() || !buttons[k]) return;
    if (auto* image = buttons[k]->object().getComponent<Image>()) image->color = {1, 1, 1, alpha};
}

void Lvl7scr::tintAll() {
    for (std::size_t k = 0; k < buttons.size(); ++k)
        tint(k, kDarkAlpha);
}

void Lvl7scr::play(bool right) {
    if (AudioManager* am = AM.get()) am->PlaySound(right ? am->correct : am->wrong);
}

void Lvl7scr::loseLife() {
    lives = std::max(lives - 1, 0); // the count on show never goes below none
}

// Settles the last beat, then opens the next. `canpress` still being true means nobody tapped.
// With no taps at all the beat at 3 seconds costs nothing and those at 7, 11 and 15 take the three
// lives.
void Lvl7scr::chooserand() {
    if (canpress) { // the last beat passed without a tap
        loseLife();
        play(false);
    }
    // Darkening has to come before the new button is lit, or it would put that one out too.
    tintAll();
    currentval = engine().random().range(0, 4);
    tint(static_cast<std::size_t>(currentval), 1.0f);
    canpress = true;
}

void Lvl7scr::tap(int k) {
    if (canpress) {
        // Cleared at once so only the first tap of a beat counts, and so chooserand() does not
        // charge the beat again as missed. With button 2 lit, a tap on 1 costs a life and a
        // following tap on 2 does nothing.
        canpress = false;
        if (k == currentval) {
            ++score;
            play(true);
        } else {
            loseLife();
            play(false);
        }
    }
    tintAll();
}

void Lvl7scr::dance0() {
    tap(0);
}
void Lvl7scr::dance1() {
    tap(1);
}
void Lvl7scr::dance2() {
    tap(2);
}
void Lvl7scr::dance3() {
    tap(3);
}

void Lvl7scr::update() {
    // The labels are set before the manager is checked, so they stay current without one.
    if (livesnscore.size() > 0 && livesnscore[0]) livesnscore[0]->text = std::to_string(lives);
    if (livesnscore.size() > 1 && livesnscore[1]) livesnscore[1]->text = std::to_string(score);
    if (!gamemanager) return;
    // Repeated every frame, so a HUD switched on elsewhere is hidden again.
    if (auto* hud = gamemanager->getComponent<HUD_PopupManager>(); hud && hud->HUD)
        hud->HUD->object().setActive(false);
    auto* manager = gamemanager->getComponent<GameManager>();
    if (!manager) return;
    // Failing is tested first and wins if both limits are met in one frame. The beats go on after
    // the outcome, so `runonce` is what stops a won game from reporting a failure once later
    // missed beats use up the lives.
    if (!runonce && lives <= 0) {
        manager->onFail();
        runonce = true;
    } else if (!runonce && score >= kWinningScore) {
        manager->onSuccess();
        runonce = true;
    }
    // Outside the outcome branches, so the board also closes when something else ended the level.
    closeBoardOnceDecided(*this, manager);
}

} // namespace paddock
