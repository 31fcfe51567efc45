// The game manager: needs bars, the start button, pause and resume, the end of the level and the
// buttons that leave it, each with its ad step.
#include "level/GameManager.h"

#include "level/AudioManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelManager.h"
#include "level/LevelProgress.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace paddock {
namespace {

// Like setActive below, this skips an unset reference, so a level that wires only some of the
// furniture still runs through every flow.
void setCanvas(const Ref<Canvas>& canvas, bool on) {
    if (canvas) canvas->setEnabled(on);
}

void setActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

// Ties each quoted name to a member. The runtime entries are values the code sets during play,
// such as ispressed, which press_down and press_up switch.
void GameManager::describe(ClassBuilder<GameManager>& c) {
    c.field("hudPopupManager", &GameManager::hudPopupManager, "the HUD and popups");
    c.field("AudioManager", &GameManager::AudioManager, "sound effects");
    c.field("levelManager", &GameManager::levelManager, "the level runner; the runner sets it at its start");
    c.runtime("plyer_active", &GameManager::plyer_active, "the horse tagged Animal found at start");
    c.field("player", &GameManager::player, "the level's horses, in the stable's order");
    c.runtime("ispressed", &GameManager::ispressed, "the sprint button is held");
    c.field("fail_panl", &GameManager::fail_panl, "a failure panel; unused");
    c.field("sprint_button", &GameManager::sprint_button, "the sprint button, shown while stamina is left");
    c.field("stamina_bar", &GameManager::stamina_bar, "the stamina bar; its fill is the stamina");
    c.field("hunger_bar", &GameManager::hunger_bar, "the hunger bar; its fill is the hunger level");
    c.field("score", &GameManager::score, "shows the coins");
    c.field("t", &GameManager::t, "activated by the start button");
    c.op("onSuccess", &GameManager::onSuccess, "end the level with success");
    c.op("onFail", &GameManager::onFail, "end the level with failure");
    c.op("OnPause", &GameManager::OnPause, "pause button");
    c.op("OnResume", &GameManager::OnResume, "resume button");
    c.op("StartOK", &GameManager::StartOK, "start button under the level description");
    c.op("onReload", &GameManager::onReload, "retry button");
    c.op("onHome", &GameManager::onHome, "home button");
    c.op("onNextLevel", &GameManager::onNextLevel, "next-level button");
    c.op("onHomeSuccess", &GameManager::onHomeSuccess, "home button of the success popup");
    c.op("onVideoSkip", &GameManager::onVideoSkip, "skip the level by watching a video");
    c.op("onHideObjective", &GameManager::onHideObjective, "close the objective drop-down");
    c.op("onRateUs", &GameManager::onRateUs, "open the store page");
    c.op("OnRateUsLater", &GameManager::OnRateUsLater, "rate later");
    c.op("Stamina", &GameManager::Stamina, "drink button: stamina full");
    c.op("Hunger", &GameManager::Hunger, "eat button: hunger full");
    c.op("press_down", &GameManager::press_down, "sprint button held");
    c.op("press_up", &GameManager::press_up, "sprint button released");
    c.op("ggggg", &GameManager::ggggg, "reward of the skip video");
}

void GameManager::start() {
    if (stamina_bar) stamina_bar->setFillAmount(1);
    if (hunger_bar) hunger_bar->setFillAmount(1);
    action = true;
    Instance = this;
    // The chosen horse is activated before the search by tag, because the search finds active
    // objects; in the other order a horse that starts inactive would be missed.
    setActive(chosenHorse(), true);
    plyer_active = world().findWithTag(tags::Animal);
    Engine& e = engine();
    if (score) score->text = std::to_string(e.store().getInt(keys::score));
    // Puts time back to normal speed, so a scale left over from before does not carry into this
    // level.
    e.time().setTimeScale(1);
    e.display().setOrientation(ScreenOrientation::LandscapeLeft);
    for (int placement = 0; placement < AdService::kPlacements; ++placement)
        e.ads().LoadRewarded(placement);
}

// Each bar is tested before this frame's drain is taken off, so a bar that reaches zero now is
// acted on in a later frame. From full, hunger lasts about 1 / 0.00004 = 25000 frames and stamina
// without sprinting about 1 / 0.00003 = 33333.
void GameManager::update() {
    Engine& e = engine();
    if (stamina_bar) {
        const float stamina = stamina_bar->fillAmount();
        if (ispressed) {
            // The sprint drain comes on top of the ordinary one below: 0.0006 + 0.00003 = 0.00063
            // per frame, so a full bar held down lasts about 1587 frames.
            stamina_bar->setFillAmount(stamina - kSprintDrain);
        } else if (stamina <= 0) {
            failForNeeds();
            setActive(sprint_button, false);
        } else {
            setActive(sprint_button, true);
        }
    }
    if (hunger_bar && hunger_bar->fillAmount() <= 0) failForNeeds();
    // The coins are read from the store again each frame, so the display follows a change made
    // elsewhere during the level.
    if (score) score->text = std::to_string(e.store().getInt(keys::score));
    if (hunger_bar) hunger_bar->setFillAmount(hunger_bar->fillAmount() - kHungerDrain);
    if (stamina_bar) stamina_bar->setFillAmount(stamina_bar->fillAmount() - kStaminaDrain);
    e.time().setTargetFrameRate(300);
    // Releasing 0 loses the level and releasing 1 wins it, through the same once-only guard as any
    // other ending.
    if (e.input().getKeyUp("Alpha0"))
        onFail();
    else if (e.input().getKeyUp("Alpha1"))
        onSuccess();
}

// Turns the stored index into a horse, or null when the index lies outside the list: with three
// horses, 0 to 2 are valid and 3 gives null. An unset entry gives null too, so callers must test
// the result.
SceneObject* GameManager::chosenHorse() const {
    const int index = engine().store().getInt(keys::CurrentItemInPlay);
    if (index < 0 || static_cast<std::size_t>(index) >= player.size()) return nullptr;
    return player[static_cast<std::size_t>(index)].get();
}

// The runner's own number wins; the saved progress is used only when no runner is set.
int GameManager::levelNumber() const {
    return levelManager ? levelManager->LevelNumber : levelProgress::GetLevel(engine());
}

void GameManager::playClick() {
    if (AudioManager) AudioManager->PlaySound(AudioManager->Click);
}

// Shows at most one ad: the first available rewarded video of placements 2, 3 and 4, in that
// order, or else the interstitial whose number the caller passes. The argument therefore has no
// effect when a video is ready.
void GameManager::adStep(int interstitial) {
    AdService& ads = engine().ads();
    for (int placement : {2, 3, 4})
        if (ads.IsRewardedVideoAvailable(placement)) {
            ads.ShowRewardedVideo(placement);
            skipVideoShown_ = false; // a reward from now on belongs to this video, not to a skip
            return;
        }
    ads.ShowInterstitial(interstitial);
}

// Closes the description panel and hands the screen to the HUD. The countdown starts here on
// time-trial levels; on others the clock's parent object is hidden, which takes everything grouped
// with the text away too.
void GameManager::StartOK() {
    adStep(0);
    if (hudPopupManager) {
        HUD_PopupManager& hud = *hudPopupManager;
        if (hud.StartOKButton) hud.StartOKButton->object().setActive(false);
        setCanvas(hud.PopCanvas, false);
        if (levelManager && levelManager->PlayerCurrentState == PlayerState::onRide && hud.VehicleCanvas)
            hud.VehicleCanvas->object().setActive(true);
        hud.onShowHUD();
    }
    playClick();
    if (levelManager && levelManager->isTimeTrial)
        levelManager->UseTimer = true;
    else if (hudPopupManager && hudPopupManager->TimeText)
        if (SceneObject* clock = hudPopupManager->TimeText->object().parent()) clock->setActive(false);
    setActive(t, true);
}

// The pause popup holds the level while it shows (its PopupPanel suspends the level): the needs bars, the
// clock and every other piece of the level wait, so nothing can be lost under it.
void GameManager::OnPause() {
    adStep(1);
    if (hudPopupManager) {
        setCanvas(hudPopupManager->PopCanvas, true);
        hudPopupManager->onHideHUD();
        setActive(hudPopupManager->PausePopup, true);
    }
    if (AudioManager) AudioManager->PlaySound(AudioManager->popUpSound);
    if (levelManager) levelManager->UseTimer = false;
}

// Undoes OnPause: the popup canvas and pause popup go, the HUD returns.
void GameManager::OnResume() {
    engine().time().setTimeScale(1);
    adStep(2);
    playClick();
    if (hudPopupManager) {
        setCanvas(hudPopupManager->PopCanvas, false);
        hudPopupManager->onShowHUD();
        setActive(hudPopupManager->PausePopup, false);
    }
    // OnPause clears UseTimer on every level, so it is set again only where a countdown belongs.
    if (levelManager && levelManager->isTimeTrial) levelManager->UseTimer = true;
}

// An empty bar fails the level the first time it is found empty, never again in this level.
void GameManager::failForNeeds() {
    // Both bars share this flag, and update calls here in every frame that finds one empty.
    if (needsFailed_) return;
    needsFailed_ = true;
    onFail();
}

// A level is decided once: after a success nothing fails it, after a failure nothing wins it.
void GameManager::onSuccess() {
    if (levelEnded_) return;
    // Set before anything else runs, so a second report arriving during the ad step or the popup
    // delay is turned away.
    levelEnded_ = true;
    adStep(3);
    if (hudPopupManager) hudPopupManager->onHideHUD();
    // Progress is saved at once, not when the popup opens: winning level 4 passes 5 here,
    // whichever button the player presses afterwards.
    levelProgress::UpdateLevel(engine(), levelNumber() + 1);
    startSequence(showPopupAfterDelay(true));
}

void GameManager::onFail() {
    if (levelEnded_) return;
    levelEnded_ = true;
    adStep(4);
    if (hudPopupManager) hudPopupManager->onHideHUD();
    startSequence(showPopupAfterDelay(false));
}

// The HUD manager is tested after the wait, not before, since it may have gone in those two
// seconds. The popup is activated first and the canvas that carries it is enabled last.
Sequence GameManager::showPopupAfterDelay(bool success) {
    co_await seconds(2);
    if (!hudPopupManager) co_return;
    setActive(success ? hudPopupManager->LevelUpPopup : hudPopupManager->LevelFailPopup, true);
    setCanvas(hudPopupManager->PopCanvas, true);
}

void GameManager::onReload() {
    adStep(4);
    playClick();
    // The runner took the scene's name at its start; without one, the running scene is reloaded all the same.
    const std::string name = levelManager && !levelManager->LevelName.empty()
                                 ? levelManager->LevelName
                                 : engine().scenes().activeScene();
    engine().scenes().load(name);
}

void GameManager::onHome() {
    adStep(1);
    playClick();
    engine().scenes().load(sceneNames::Menu);
}

// Unlike onHome this runs no ad step; onSuccess has already run one for this ending.
void GameManager::onHomeSuccess() {
    playClick();
    engine().scenes().load(sceneNames::Menu);
}

// setLevel must come before the load, because it requests a scene itself and the later request is
// the one that counts.
void GameManager::onNextLevel() {
    playClick();
    levelProgress::setLevel(engine(), levelNumber() + 1);
    engine().scenes().load(sceneNames::levelselecion); // replaces the "Loading" request of setLevel
}

// Shows the first available video from placement 0 upwards and waits for its reward to move on.
// With no video ready an interstitial is shown instead and the level is not skipped.
void GameManager::onVideoSkip() {
    AdService& ads = engine().ads();
    if (skipRewardHandler_ == 0) {
        // One registration for the manager's life; it grants the reward only for a skip video.
        Ref<GameManager> self(this);
        // The handler hears the rewards of other videos as well, so it acts only while
        // skipVideoShown_ is set. It clears the flag before calling ggggg, so one video grants one
        // skip.
        skipRewardHandler_ = ads.addRewardHandler([self] {
            if (self && self->skipVideoShown_) {
                self->skipVideoShown_ = false;
                self->ggggg();
            }
        });
    }
    playClick();
    for (int placement = 0; placement < AdService::kPlacements; ++placement)
        if (ads.IsRewardedVideoAvailable(placement)) {
            ads.ShowRewardedVideo(placement, AdService::AskedBy::Player); // the player chose to watch it
            skipVideoShown_ = true;
            return;
        }
    ads.ShowInterstitial(1);
}

void GameManager::ggggg() {
    levelProgress::setLevel(engine(), levelNumber() + 1);
    engine().scenes().load(sceneNames::levelselecion);
}

// Closes the popup canvas together with the list; without a HUD manager there is nothing to close.
void GameManager::onHideObjective() {
    if (!hudPopupManager) return;
    setCanvas(hudPopupManager->PopCanvas, false);
    if (hudPopupManager->ObjectiveList) hudPopupManager->ObjectiveList->hide();
}

void GameManager::onRateUs() {
    playClick();
    engine().application().openURL(engine().settings().storeLink());
}

void GameManager::OnRateUsLater() {
    playClick();
}

// Refills the bar even when no horse can be found; the drinking animation is played only if the
// chosen horse has an animation controller.
void GameManager::Stamina() {
    if (stamina_bar) stamina_bar->setFillAmount(1);
    if (SceneObject* horse = chosenHorse())
        if (auto* animator = horse->getComponent<AnimationController>()) animator->play(anim::H_Drink);
}

// Works as Stamina does, for the hunger bar and the eating animation.
void GameManager::Hunger() {
    if (hunger_bar) hunger_bar->setFillAmount(1);
    if (SceneObject* horse = chosenHorse())
        if (auto* animator = horse->getComponent<AnimationController>()) animator->play(anim::H_Eat);
}

// Only sets a flag: update reads it for the extra drain, and levelMotorDrive passes it to the
// motor as the sprint.
void GameManager::press_down() {
    ispressed = true;
}
void GameManager::press_up() {
    ispressed = false;
}

// Takes the reward handler back from the ad service, which would otherwise keep it after this
// manager is gone. Zeroing the number lets onVideoSkip register afresh and keeps a repeated call
// from removing it twice.
void GameManager::detaching() {
    if (skipRewardHandler_ != 0) engine().ads().removeRewardHandler(skipRewardHandler_);
    skipRewardHandler_ = 0;
    Behaviour::detaching();
}

} // namespace paddock
