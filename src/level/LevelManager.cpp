// The level runner: level start, the objective countdown and objective reports.
#include "level/LevelManager.h"

#include "level/AudioManager.h"
#include "level/CutSceneManager.h"
#include "level/DialogueManager.h"
#include "level/GameManager.h"
#include "level/HUD_PopupManager.h"
#include "level/LevelMotorDrive.h"
#include "level/LevelProgress.h"
#include "level/LevelStartCutscene.h"
#include "level/ObjectiveManager.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationController.h"
#include "platform/behaviour/SequenceHandleCodec.h"
#include "platform/components/Camera.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Minimap.h"
#include "platform/ui/Text.h"

namespace paddock {

// Carries a level from its first frame to its result. start() loads the first objective and
// launches either the cutscene or StartLevel; the cutscene's end leads into StartLevel too, so
// both routes open the description panel. While UseTimer is set, update() drains ObjectiveTimer. A
// matching TaskCompleted report loads the next objective or wins the level, while an expired clock
// or Failed goes through TaskFailed. The verdict is kept by gameManager, and decided() asks it
// before a report or failure is accepted.
void LevelManager::describe(ClassBuilder<LevelManager>& c) {
    c.field("Horse_camera", &LevelManager::Horse_camera, "a camera of the level; unused");
    c.runtime("LevelName", &LevelManager::LevelName, "the active scene's name, reloaded by retry");
    c.runtime("LevelNumber", &LevelManager::LevelNumber, "the level number, from \"key\"");
    c.field("LevelDescription", &LevelManager::LevelDescription,
            "the text typed out in the description panel");
    c.field("gameManager", &LevelManager::gameManager, "the level's game manager");
    c.field("objectiveManager", &LevelManager::objectiveManager, "the level's objective list");
    c.field("hudPopupManager", &LevelManager::hudPopupManager, "the level's HUD and popups");
    c.field("cutsceneManager", &LevelManager::cutsceneManager, "kept for scene wiring");
    c.field("dialogueManager", &LevelManager::dialogueManager, "kept for scene wiring");
    c.field("AudioManager", &LevelManager::AudioManager, "sound effects");
    c.field("Player", &LevelManager::Player, "the player object");
    c.field("Playervehicle", &LevelManager::Playervehicle, "the player's vehicle");
    c.field("MotorBody", &LevelManager::MotorBody, "a body the player's motor drives instead, if set");
    c.field("PlayerStartState", &LevelManager::PlayerStartState, "the state the level starts in");
    c.runtime("PlayerCurrentState", &LevelManager::PlayerCurrentState, "on foot or riding");
    c.field("MovePlayerToTransform", &LevelManager::MovePlayerToTransform,
            "put the vehicle on its start spot");
    c.field("PlayerInitialPosition", &LevelManager::PlayerInitialPosition, "where the vehicle starts");
    c.field("PlayerAnimator", &LevelManager::PlayerAnimator, "the player's animation controller");
    c.field("PlayerCamera", &LevelManager::PlayerCamera, "the player's camera rig, for the minimap");
    c.field("EventCamera", &LevelManager::EventCamera, "switched on when the last objective is done");
    c.field("LevelStartCutsceneCamera", &LevelManager::LevelStartCutsceneCamera, "the cutscene camera");
    c.field("MotionCapturingCamera", &LevelManager::MotionCapturingCamera, "cameras of the level; unused");
    c.field("LevelStartCutSceneTime", &LevelManager::LevelStartCutSceneTime, "seconds the cutscene runs");
    c.field("UseLevelStartCutscene", &LevelManager::UseLevelStartCutscene, "play the cutscene first");
    c.runtime("UseTimer", &LevelManager::UseTimer, "the countdown is running");
    c.field("isTimeTrial", &LevelManager::isTimeTrial, "each objective has a countdown");
    c.runtime("minute", &LevelManager::minute, "minutes part of the countdown");
    c.runtime("Seconds", &LevelManager::Seconds, "seconds part of the countdown");
    c.runtime("ObjectiveCount", &LevelManager::ObjectiveCount, "objectives in the list");
    c.runtime("CurrentObjectiveCount", &LevelManager::CurrentObjectiveCount, "index of the next objective");
    c.runtime("ObjectiveCompleted", &LevelManager::ObjectiveCompleted, "objectives done");
    c.runtime("ObjectiveTimer", &LevelManager::ObjectiveTimer, "seconds left for the current objective");
    c.runtime("ObjectiveName", &LevelManager::ObjectiveName, "the objective the level waits for");
    c.runtime("AllDescriptions", &LevelManager::AllDescriptions, "every objective description");
    c.runtime("des", &LevelManager::des, "the descriptions handed to the drop-down");
    c.runtime("crtn", &LevelManager::crtn, "the running level-start cutscene");
    c.runtime("currentText", &LevelManager::currentText, "the part of the description shown so far");
    c.op("TaskCompleted", &LevelManager::TaskCompleted, "report an objective done by name");
    c.op("Failed", &LevelManager::Failed, "fail the current objective");
    c.op("TaskFailed", &LevelManager::TaskFailed, "fail the level at the given objective");
    c.op("SetPlayerState", static_cast<void (LevelManager::*)(int)>(&LevelManager::SetPlayerState),
         "0 on foot, 1 riding");
    c.op("ResumeCheckPoint", &LevelManager::ResumeCheckPoint, "does nothing");
    c.op("EndCutscene", &LevelManager::EndCutscene, "end the level-start cutscene");
}

void LevelManager::start() {
    Instance = this;
    Engine& e = engine();
    LevelName = e.scenes().activeScene();
    LevelNumber = levelProgress::GetLevel(e);
    if (gameManager) gameManager->levelManager = this;
    // The installed driver reads this runner afresh on each call, so the player state set further
    // down, or changed later, is picked up without installing again.
    installLevelMotorDrive(*this);

    // loadObjective() below reads index 0 and moves CurrentObjectiveCount to 1, so during play
    // that index runs one ahead of ObjectiveCompleted.
    CurrentObjectiveCount = 0;
    ObjectiveCompleted = 0;
    ObjectiveCount = objectiveManager ? objectiveManager->getObjectivesCount() : 0;
    // Sized up front so the indexed writes below stay in range. Without an objectiveManager the
    // count is 0 and the loop never reaches the null reference.
    AllDescriptions.assign(static_cast<std::size_t>(ObjectiveCount), {});
    for (int i = 0; i < ObjectiveCount; ++i) {
        AllDescriptions[static_cast<std::size_t>(i)] = objectiveManager->getObjectiveDescription(i);
        des.push_back(AllDescriptions[static_cast<std::size_t>(i)]);
    }
    if (hudPopupManager) hudPopupManager->setObjectiveList(des, 0);

    // The minimap is tied to PlayerCamera only for a start on foot. Moving the vehicle belongs to
    // the other branch, so MovePlayerToTransform has no effect on an on-foot start.
    if (PlayerStartState == PlayerState::onFoot) {
        PlayerCurrentState = PlayerState::onFoot;
        Minimap* minimap = hudPopupManager && hudPopupManager->Minimap
                               ? hudPopupManager->Minimap->getComponent<Minimap>()
                               : nullptr;
        if (minimap && PlayerCamera) {
            minimap->playerCamera = PlayerCamera->getComponentInChildren<Camera>();
            minimap->follow = PlayerCamera;
        }
    } else if (MovePlayerToTransform && Playervehicle && PlayerInitialPosition) {
        Playervehicle->setPosition(PlayerInitialPosition->position());
        Playervehicle->setRotation(PlayerInitialPosition->rotation());
    }

    // Has to come before splitCountdown() below, which derives the first clock text from the
    // ObjectiveTimer loaded here.
    loadObjective();
    // The cutscene's handle is kept in crtn because EndCutscene must be able to stop it early.
    if (UseLevelStartCutscene)
        crtn = startSequence(StartCutscene(LevelStartCutSceneTime));
    else
        startSequence(StartLevel());

    // The clock once before the countdown runs, without leading zeros: 120 seconds shows "2 : 0".
    splitCountdown();
    if (hudPopupManager && hudPopupManager->TimeText)
        hudPopupManager->TimeText->text = std::to_string(minute) + " : " + std::to_string(Seconds);
}

void LevelManager::update() {
    if (!UseTimer) return;
    objectiveClock_.add(ObjectiveTimer, -static_cast<double>(engine().time().deltaTime()));
    // Runs after the subtraction and before the expiry test, so the last frame still refreshes the
    // clock: an overshoot to -0.01 truncates to 0 and shows " 00 : 00".
    splitCountdown();
    if (hudPopupManager && hudPopupManager->TimeText)
        hudPopupManager->TimeText->text = countdownText(minute, Seconds);
    if (ObjectiveTimer <= 0) {
        UseTimer = false; // cleared first, so the failure is reported once
        // ObjectiveCompleted doubles as the index of the running objective: with two done, the one
        // that ran out of time is index 2.
        TaskFailed(ObjectiveCompleted);
    }
}

// The casts drop the fraction, so 95.9 seconds gives minute 1 and Seconds 35. Minutes wrap at 60,
// so 3600 seconds would read as 0 and 0.
void LevelManager::splitCountdown() {
    minute = static_cast<int>(ObjectiveTimer / 60.0f) % 60;
    Seconds = static_cast<int>(ObjectiveTimer) % 60;
}

// " 0", the minutes, then the seconds with a leading zero below 10: " 01 : 35", " 00 : 09". The " 0"
// is always written, so ten minutes or more show three digits (" 010 : 00"), as players have seen it.
std::string LevelManager::countdownText(int minutes, int seconds) {
    std::string text = " 0" + std::to_string(minutes);
    text += seconds < 10 ? " : 0" : " : ";
    text += std::to_string(seconds);
    return text;
}

// Takes the objective at the current index, then advances the index for the next call. The new
// time replaces what was left of the old one, so spare seconds do not carry over. UseTimer is left
// alone, and a running countdown simply continues with the new value.
void LevelManager::loadObjective() {
    if (objectiveManager) {
        ObjectiveName = objectiveManager->getObjectiveName(CurrentObjectiveCount);
        ObjectiveTimer = objectiveManager->getObjectiveTime(CurrentObjectiveCount);
    } else {
        ObjectiveName.clear();
        ObjectiveTimer = 0;
    }
    ++CurrentObjectiveCount;
}

// Without a gameManager this is always false, and reports keep being accepted.
bool LevelManager::decided() const {
    return gameManager && gameManager->levelEnded();
}

void LevelManager::TaskCompleted(const std::string& TaskName) {
    // The name must match exactly. Once the next objective is loaded, a second report of the
    // finished one is ignored, unless both share a name.
    if (decided() || TaskName != ObjectiveName) return;
    ++ObjectiveCompleted;
    if (ObjectiveCompleted == ObjectiveCount) {
        // Stops update() from running the clock out on a level that has just been won. No new
        // objective is loaded on this path, so ObjectiveName keeps the last name and decided() has
        // to turn away repeats.
        UseTimer = false;
        if (EventCamera) EventCamera->setActive(true);
        if (gameManager) gameManager->onSuccess();
        playSound(&paddock::AudioManager::Win);
        return;
    }
    loadObjective();
    // The drop-down was filled in objective order, so one step forward keeps it level with the
    // objective just loaded.
    if (hudPopupManager && hudPopupManager->ObjectiveList) ++hudPopupManager->ObjectiveList->value;
    playSound(&paddock::AudioManager::TaskSound);
}

void LevelManager::Failed() {
    // TaskFailed makes the same test, but it is needed here as well: otherwise a late call would
    // still stop the timer and play the Lose sound.
    if (decided()) return;
    UseTimer = false;
    TaskFailed(ObjectiveCompleted);
    playSound(&paddock::AudioManager::Lose);
}

void LevelManager::TaskFailed(int FailedTaskNumber) {
    if (decided()) return;
    // Winds the index back from the next objective to the failed one: failing the very first
    // objective takes it from 1 to 0.
    CurrentObjectiveCount = FailedTaskNumber;
    if (gameManager) gameManager->onFail();
}

void LevelManager::SetPlayerState(PlayerState ps) {
    PlayerCurrentState = ps;
}

void LevelManager::SetPlayerState(int ps) {
    // Other numbers leave the state unchanged, so a wrongly bound button cannot cast an arbitrary
    // value into PlayerState.
    if (ps == 0 || ps == 1) SetPlayerState(static_cast<PlayerState>(ps));
}

// Takes a pointer to member, so callers can name a clip without holding the audio object; the clip
// is read only after the null check. The type is written paddock::AudioManager because inside this
// class the plain name means the field.
void LevelManager::playSound(const std::string paddock::AudioManager::*clip) {
    if (AudioManager) AudioManager->PlaySound(AudioManager.get()->*clip);
}

// Counted from its start, the fade-out begins at 1 s, the panel opens at about 1.01 s and closes
// six seconds later, when the OK button appears.
Sequence LevelManager::StartLevel() {
    co_await seconds(1);
    fadeOut(1);
    co_await seconds(0.01f);
    // Started as a separate sequence so that typing proceeds while this one waits for the panel
    // time to pass.
    startSequence(ShowText());
    HUD_PopupManager* hud = hudPopupManager.get();
    if (hud) {
        if (hud->LD) hud->LD->setActive(true);
        if (hud->LevelDescptionT) hud->LevelDescptionT->object().setActive(true);
        if (hud->PopCanvas) hud->PopCanvas->setEnabled(true);
    }
    co_await seconds(kPanelMs / 1000.0f);
    // Fetched again because the HUD may have been destroyed during the wait; the raw pointer taken
    // before it must not be reused.
    hud = hudPopupManager.get();
    if (!hud) co_return;
    if (hud->StartOKButton) hud->StartOKButton->object().setActive(true);
    if (hud->LD) hud->LD->setActive(false);
    if (hud->LevelDescptionT) hud->LevelDescptionT->object().setActive(false);
}

Sequence LevelManager::ShowText() {
    co_await seconds(kTypingDelayMs / 1000.0f);
    // One character (a whole UTF-8 sequence) more every kCharacterMs, from none to the whole text.
    std::size_t shown = 0;
    while (true) {
        // Written before the length test, so the complete text is shown before the loop ends. An
        // empty description writes one empty string and stops after a single wait.
        currentText = LevelDescription.substr(0, shown);
        if (hudPopupManager && hudPopupManager->LevelDescptionT)
            hudPopupManager->LevelDescptionT->text = currentText;
        co_await seconds(kCharacterMs / 1000.0f);
        if (shown >= LevelDescription.size()) break;
        // Advances one byte, then past any continuation bytes, so substr never cuts a character in
        // half: for a two-byte "é", shown goes from 0 straight to 2.
        do
            ++shown;
        while (shown < LevelDescription.size() &&
               (static_cast<unsigned char>(LevelDescription[shown]) & 0xC0) == 0x80);
    }
}

// Counts the bytes that begin a character and skips continuation bytes: "né" is three bytes but
// counts as 2.
int LevelManager::characterCount(const std::string& text) {
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

Sequence LevelManager::StartCutscene(float time) {
    // Set before anything can end the cutscene, since EndCutscene returns at once while this is
    // false.
    cutscenePlaying_ = true;
    HUD_PopupManager* hud = hudPopupManager.get();
    const auto* cutscene =
        LevelStartCutsceneCamera ? LevelStartCutsceneCamera->getComponent<LevelStartCutscene>() : nullptr;
    if (cutscene && cutscene->IsSkipAble && hud && hud->CutSceneSkip) {
        hud->CutSceneSkip->object().setActive(true);
        // The button may outlive this runner, so the listener holds a Ref and tests it instead of
        // capturing a bare this.
        Ref<LevelManager> self(this);
        hud->CutSceneSkip->addListener([self] {
            if (self) self->EndCutscene();
        });
    }
    engine().log().line("inCutscene");
    if (hud) {
        hud->onHideHUD();
        // Hidden here until StartLevel shows it again after the description panel.
        if (hud->StartOKButton) hud->StartOKButton->object().setActive(false);
    }
    if (LevelStartCutsceneCamera) LevelStartCutsceneCamera->setActive(true);
    co_await seconds(time);
    fadeIn(1);
    co_await seconds(0.5f);
    // EndCutscene stops crtn, which is this very sequence, so this must stay the last step.
    EndCutscene();
}

void LevelManager::EndCutscene() {
    // Ends the cutscene once: the skip button and the cutscene's own end may both get here.
    if (!cutscenePlaying_) return;
    cutscenePlaying_ = false;
    playSound(&paddock::AudioManager::Click);
    // After a skip the sequence is still waiting; left running, it would wake later and fade the
    // screen in the middle of the level.
    stopSequence(crtn);
    if (LevelStartCutsceneCamera) LevelStartCutsceneCamera->setActive(false);
    // This one-second fade fills the one-second wait with which StartLevel opens, before that
    // sequence fades out again.
    fadeIn(1);
    startSequence(StartLevel());
    if (hudPopupManager && hudPopupManager->CutSceneSkip)
        hudPopupManager->CutSceneSkip->object().setActive(false);
}

void LevelManager::fadeIn(float secs) {
    if (hudPopupManager && hudPopupManager->fader) hudPopupManager->fader->fadeIn(secs);
}

void LevelManager::fadeOut(float secs) {
    if (hudPopupManager && hudPopupManager->fader) hudPopupManager->fader->fadeOut(secs);
}

} // namespace paddock
