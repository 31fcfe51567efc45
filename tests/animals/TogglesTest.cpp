// The start hold and the control toggles: the hold brakes the horse's body and shows the intro camera
// for its whole seconds, then releases at drag 0.05 (also with no time and with no camera); the toggles
// hide and show the level's controls, and a keeping-hidden piece wins over a showing one.
#include "AnimalsRig.h"
#include "animals/Horsestop.h"
#include "animals/doorClose.h"
#include "animals/doorOpen.h"
#include "animals/forbtnslidercheck.h"
#include "animals/pauseButtonHide.h"
#include "level/LevelSceneCopy.h"
#include "platform/components/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

TEST(TogglesTest, TheStartHoldBrakesForItsSecondsThenReleases) {
    const struct {
        const char* name;
        int seconds;
        bool camera;
        int heldFrames; // frames of 0.02 s during which the drag is 100
    } cases[] = {
        {"two seconds with a camera", 2, true, 100},
        {"no camera", 1, false, 50},
        {"no time: released on the next frame", 0, true, 1},
    };
    for (const auto& c : cases) {
        AnimalsRig r;
        SceneObject& horse = r.object("Horse");
        PhysicsBody& body = horse.addComponent<PhysicsBody>();
        body.drag = 3; // whatever it was, the release sets 0.05
        SceneObject& intro = r.object("Intro");
        Camera& camera = intro.addComponent<Camera>();
        intro.setActive(false);
        Horsestop& hold = r.object("Hold").addComponent<Horsestop>();
        hold.car = &horse;
        hold.time = c.seconds;
        if (c.camera) hold.cam = &camera;
        r.frames(1);
        EXPECT_EQ(body.drag, Horsestop::kHoldDrag) << c.name;
        EXPECT_EQ(intro.activeSelf(), c.camera) << c.name;
        r.frames(c.heldFrames - 1);
        EXPECT_EQ(body.drag, Horsestop::kHoldDrag) << c.name << ": still held";
        r.frames(1);
        EXPECT_EQ(body.drag, Horsestop::kReleaseDrag) << c.name;
        EXPECT_FALSE(intro.activeSelf()) << c.name;
    }
}

TEST(TogglesTest, PauseButtonHideSwitchesOffItsThreePieces) {
    AnimalsRig r;
    SceneObject& pause = r.object("Pause");
    SceneObject& stick = r.object("Stick");
    pauseButtonHide& hide = r.object("Hide").addComponent<pauseButtonHide>();
    hide.pauseButton = &pause;
    hide.joyStick = &stick; // the objective bar left empty
    r.frames(1);
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_FALSE(stick.activeSelf());
}

// In the real level scene: the controls as the HUD shows them once the start button was pressed.
struct LevelToggles {
    LevelSceneCopy copy;
    std::unique_ptr<SceneHarness> h = copy.start(1);
    Canvas& controls() { return h->component<Canvas>("/PlayerControls"); }
    SceneObject& piece(const char* name) {
        SceneObject& o = h->engine().world().createObject(name);
        o.setActive(false);
        return o;
    }
    LevelToggles() {
        h->frames(430);
        h->component<Button>("/PopCanvas/StartOK").click();
        h->frames(1);
    }
};

TEST(TogglesTest, HidingAndShowingPiecesActWhenTheyStart) {
    LevelToggles l;
    ASSERT_TRUE(l.controls().enabled());
    SceneObject& hide = l.piece("Hide");
    hide.addComponent<forbtnslidercheck>();
    hide.setActive(true);
    l.h->frames(1);
    EXPECT_FALSE(l.controls().enabled());
    EXPECT_FALSE(l.h->object("/HUD/PauseButton").activeSelf());
    SceneObject& show = l.piece("Show");
    show.addComponent<doorClose>();
    show.setActive(true);
    l.h->frames(1);
    EXPECT_TRUE(l.controls().enabled());
    EXPECT_TRUE(l.h->object("/HUD/PauseButton").activeSelf());
}

TEST(TogglesTest, AKeepHiddenPieceWinsOverAShowingOneStartingBesideIt) {
    LevelToggles l;
    SceneObject& keep = l.piece("Keep");
    keep.addComponent<doorOpen>();
    SceneObject& show = l.piece("Show");
    show.addComponent<doorClose>();
    keep.setActive(true);
    show.setActive(true);
    l.h->frames(1);
    EXPECT_FALSE(l.controls().enabled()) << "hidden again within the frame";
    keep.setActive(false);
    show.setActive(false);
    show.setActive(true); // a started piece does not start again
    l.h->frames(1);
    EXPECT_FALSE(l.controls().enabled());
}

} // namespace
} // namespace paddock::test
