// The player's side of a running level: activates the horse taken from the stable, drains the hunger and
// stamina bars every frame and fails the level when one runs out, and runs the start button, pause and
// resume, success and failure with their popups, every button that leaves the level, and the ad steps.
// It sits on the manager object tagged "GameManager" beside HUD_PopupManager.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class AudioManager;
class HUD_PopupManager;
class Image;
class LevelManager;
class Text;

class GameManager : public Behaviour {
public:
    static constexpr const char* className = "GameManager";
    static void describe(ClassBuilder<GameManager>& c);

    // Drain per frame, not per second.
    static constexpr float kHungerDrain = 0.00004f;
    static constexpr float kStaminaDrain = 0.00003f;
    static constexpr float kSprintDrain = 0.0006f;

    Ref<HUD_PopupManager> hudPopupManager;
    Ref<::paddock::AudioManager> AudioManager;
    Ref<LevelManager> levelManager;
    static inline Ref<GameManager> Instance; // the running game manager
    Ref<SceneObject> plyer_active;
    std::vector<Ref<SceneObject>> player;
    bool ispressed = false;
    Ref<SceneObject> fail_panl;
    Ref<SceneObject> sprint_button;
    static inline bool action = false; // set at start; unused
    Ref<Image> stamina_bar;
    Ref<Image> hunger_bar;
    Ref<Text> score;
    Ref<SceneObject> t;

    void start() override;
    void update() override;

    // The level's end, called by the level runner, mini-games and level scripts. The first call decides
    // the level; later ones, of either kind, are ignored.
    void onSuccess();
    void onFail();

    // Buttons.
    void OnPause();
    void OnResume();
    void StartOK();
    void onReload();
    void onHome();
    void onNextLevel();
    void onHomeSuccess();
    void onVideoSkip();
    void onHideObjective();
    void onRateUs();
    void OnRateUsLater();
    void Stamina();
    void Hunger();
    void press_down();
    void press_up();
    // Reward of the skip video: on to level selection, with the next level chosen if it is unlocked.
    void ggggg();

    // The level has been decided, won or lost.
    bool levelEnded() const { return levelEnded_; }

protected:
    void detaching() override;

private:
    void adStep(int interstitial);
    void playClick();
    SceneObject* chosenHorse() const;
    int levelNumber() const;
    // The second half of the success and failure flows: the popup opens 2 seconds after the end.
    Sequence showPopupAfterDelay(bool success);
    void failForNeeds();

    bool levelEnded_ = false;
    bool needsFailed_ = false;
    bool skipVideoShown_ = false; // a skip video is on screen and its reward is still to come
    int skipRewardHandler_ = 0;   // our registration with the ad service, 0 when none
};

} // namespace paddock
