// The HUD manager on the real level scene: HUD and controls by the player's state, the one-line message,
// the fader look-up, the objective list, and the sound effects.
#include "level/HUD_PopupManager.h"
#include "level/AudioManager.h"
#include "level/LevelManager.h"
#include "level/LevelSceneCopy.h"
#include "platform/components/ScreenFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

// Runs the HUD manager inside the loaded level scene and reads the results back from the scene's
// own canvases, texts and objects. Level1() starts level 1 and runs one frame, so each test that
// uses it begins with the HUD hidden and a fader spawned. The tests then call the manager directly
// and step frames only where a fade or a delayed hide has to play out. What is shown depends on
// the state held by the level manager, so the control tests set that state before showing or
// hiding. The sound test works on the AudioManager that shares the GameManager object.
struct Hud {
    std::unique_ptr<SceneHarness> h;
    HUD_PopupManager& hud() { return h->component<HUD_PopupManager>("/Managers/GameManager"); }
    LevelManager& lm() { return h->component<LevelManager>("/Level01/LevelManager"); }
    bool canvas(const char* path) { return h->component<Canvas>(path).enabled(); }
};

// The static copy is made on the first call and shared by later ones; that works because no test
// patches it. Each call still starts a scene of its own.
Hud level1() {
    static LevelSceneCopy copy;
    Hud hud{copy.start(1)};
    hud.h->frames(1);
    return hud;
}

TEST(HUD_PopupManagerStart, HidesTheHudAndUncoversTheScreenWithASpawnedFader) {
    Hud s = level1();
    EXPECT_EQ(HUD_PopupManager::Instance.get(), &s.hud());
    EXPECT_FALSE(s.canvas("/HUD"));
    EXPECT_FALSE(s.canvas("/PlayerControls"));
    ASSERT_TRUE(s.hud().fader);
    EXPECT_EQ(s.hud().fader->object().name(), "ScreenFader");
    // The fade is already under way after one frame, and 60 frames later it must have landed
    // exactly on 0.
    EXPECT_LT(s.hud().fader->alpha, 1.0f);
    s.h->frames(60);
    EXPECT_FLOAT_EQ(s.hud().fader->alpha, 0);
}

TEST(HUD_PopupManagerStart, AFaderAlreadyPresentIsUsedAndNoneSpawned) {
    static LevelSceneCopy copy;
    auto h = copy.start(1);
    h->frames(30);
    ScreenFader* first = h->component<HUD_PopupManager>("/Managers/GameManager").fader.get();
    h->engine().scenes().load("main_scene"); // retry: the kept fader meets the new scene
    h->frames(2);
    int faders = 0;
    h->engine().world().forEachObject(
        [&](SceneObject& o) { faders += o.getComponent<ScreenFader>() ? 1 : 0; });
    // Both checks are needed: the count would miss a replaced fader, and the pointer alone would
    // miss a second one next to the first.
    EXPECT_EQ(faders, 1);
    EXPECT_EQ(h->component<HUD_PopupManager>("/Managers/GameManager").fader.get(), first);
}

TEST(HUD_PopupManagerControls, ShowAndHideFollowThePlayersState) {
    Hud s = level1();
    HUD_PopupManager& hud = s.hud();
    hud.onShowHUD();
    EXPECT_TRUE(s.canvas("/HUD"));
    EXPECT_TRUE(s.canvas("/PlayerControls"));
    EXPECT_FALSE(s.canvas("/VehicleCanvas"));

    // The state is set before the hide and show, because the show picks the vehicle or the foot
    // controls by the state it finds.
    s.lm().SetPlayerState(PlayerState::onRide);
    hud.onHideHUD();
    hud.onShowHUD();
    EXPECT_TRUE(s.canvas("/VehicleCanvas"));
    EXPECT_FALSE(s.canvas("/PlayerControls"));
    hud.onHideHUD(); // riding: the vehicle controls stay
    EXPECT_TRUE(s.canvas("/VehicleCanvas"));
    EXPECT_FALSE(s.canvas("/HUD"));

    // While riding, hiding then showing the controls leaves the pause button hidden.
    hud.onhideControl();
    EXPECT_FALSE(s.h->object("/HUD/PauseButton").activeSelf());
    EXPECT_FALSE(s.canvas("/VehicleCanvas"));
    EXPECT_TRUE(s.h->engine().input().touchesAsMouse());
    hud.onshowcontrol();
    EXPECT_FALSE(s.h->object("/HUD/PauseButton").activeSelf());
    EXPECT_TRUE(s.canvas("/VehicleCanvas"));

    s.lm().SetPlayerState(PlayerState::onFoot);
    hud.onshowcontrol();
    EXPECT_TRUE(s.h->object("/HUD/PauseButton").activeSelf());
    EXPECT_TRUE(s.canvas("/PlayerControls"));
    EXPECT_TRUE(s.h->object("/PlayerControls").activeSelf());
}

TEST(HUD_PopupManagerMessage, AnEarlierHideCutsANewerMessageShort) {
    Hud s = level1();
    auto& message = s.h->object("/HUD/SpecialMessage");
    s.hud().ShowMessage("Get on your horse", 2);
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(s.h->component<Text>("/HUD/SpecialMessage").text, "Get on your horse");
    s.h->frames(60);
    // Shown 60 frames after the first message, whose hide is due after 120. That hide therefore
    // comes in the 61st frame from here, though this message asked for 2 seconds of its own.
    s.hud().ShowMessage("Get off your horse", 2);
    // The first message's hide runs 1 second after the second message was shown (the 61st frame).
    s.h->frames(60);
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(s.h->component<Text>("/HUD/SpecialMessage").text, "Get off your horse");
    s.h->frames(1);
    EXPECT_FALSE(message.activeSelf());

    // The form without a duration changes the text but leaves the hidden object hidden.
    s.hud().ShowMessage(std::string("only the text"));
    EXPECT_FALSE(message.activeSelf());
    EXPECT_EQ(s.h->component<Text>("/HUD/SpecialMessage").text, "only the text");
}

TEST(HUD_PopupManagerObjectives, ListIsReplacedAndShowsTheGivenEntry) {
    Hud s = level1();
    s.hud().setObjectiveList({"one", "two"}, 1);
    const auto& list = s.h->component<Dropdown>("/HUD/ObjectiveList");
    EXPECT_EQ(list.options, (std::vector<std::string>{"one", "two"}));
    // The entry is an index from 0, so 1 selects "two".
    EXPECT_EQ(list.value, 1);
}

TEST(AudioManagerPlaySound, PlaysSetClipsOnceAndSkipsUnsetOnes) {
    Hud s = level1();
    auto& audio = s.h->component<AudioManager>("/Managers/GameManager");
    audio.PlaySound(audio.correct);
    audio.PlaySound("");
    audio.PlaySound(audio.wrong);
    EXPECT_EQ(s.h->engine().audio().played(), (std::vector<std::string>{"correct", "wrong"}));
    // Without a source nothing is played, so the record stays at two clips.
    audio.SoundManagerSource = nullptr;
    audio.PlaySound(audio.Win);
    EXPECT_EQ(s.h->engine().audio().played().size(), 2u);
}

} // namespace
} // namespace paddock::test
