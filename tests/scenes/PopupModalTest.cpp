// Whole-scene runs of the modal popups on level 1, every ad shown (--ads-shown): with the pause popup, the
// level-complete and level-failed popups, or the ad panel up (over play, or at the level's end), a tap at the
// middle of every button shown beneath it changes nothing of the dumped state, and a tap on the popup's own
// button does what that button does. Taps are the input script's presses at a point, through the window's hit
// test. Where the buttons lie is read from the same level played in-process to the moment of the taps.
#include "app/InputScript.h"
#include "level/LevelRun.h"
#include "level/LevelSceneCopy.h"
#include "platform/ui/UiLayout.h"
#include "support/FrameRates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace paddock::test {
namespace {

// At 60 frames a second: the start (its ad closed), then the level's stand-in buttons.
const std::string kStart = "f430 click /PopCanvas/StartOK\nf440 click /AdOverlay/Panel/Close\n";
const std::string kWin = kStart +
                         "f600 click /Level01/TaskButtons/FindWater\nf601 click /Level01/TaskButtons/EatHay\n"
                         "f602 click /Level01/TaskButtons/GoHome\n"; // the popup opens 2 s later
const std::string kLose = kStart + "f600 click /Level01/TaskButtons/Fail\n";
const std::string kCloseAd = "f610 click /AdOverlay/Panel/Close\n"; // the end's ad

struct Case {
    const char* name;
    std::string script;
    int tapFrame;      // the taps' frame at 60 frames a second; the run stops 10 frames later
    const char* popup; // the topmost popup then
    const char* own;   // a button of it
    std::function<void(const LevelRun&)> ownDid; // what a tap on that button did
};

const Case kCases[] = {
    {"the ad over play", kStart.substr(0, kStart.find('\n') + 1), 450, "/AdOverlay", "/AdOverlay/Panel/Close",
     [](const LevelRun& r) { EXPECT_FALSE(r.active("/AdOverlay")); }},
    {"the pause popup", kStart + "f500 click /HUD/PauseButton\nf510 click /AdOverlay/Panel/Close\n", 540,
     "/PopCanvas/PausePopup", "/PopCanvas/PausePopup/Resume",
     [](const LevelRun& r) {
         EXPECT_FALSE(r.active("/PopCanvas/PausePopup"));
         EXPECT_TRUE(r.enabled("/HUD", "Canvas"));
     }},
    {"the level-complete popup", kWin + kCloseAd, 760, "/PopCanvas/LevelUpPopup",
     "/PopCanvas/LevelUpPopup/Next",
     [](const LevelRun& r) { EXPECT_EQ(r.list("loads").back(), "levelselecion"); }},
    // The level waits under the success ad: its popup opens 2 s of play after the ad has gone.
    {"the ad over the won level", kWin, 760, "/AdOverlay", "/AdOverlay/Panel/Close",
     [](const LevelRun& r) {
         EXPECT_FALSE(r.active("/AdOverlay"));
         EXPECT_FALSE(r.active("/PopCanvas/LevelUpPopup"));
     }},
    {"the level-failed popup", kLose + kCloseAd, 760, "/PopCanvas/LevelFailPopup",
     "/PopCanvas/LevelFailPopup/Retry",
     [](const LevelRun& r) {
         EXPECT_EQ(r.list("loads"), (std::vector<std::string>{"main_scene", "main_scene"}));
     }},
    {"the ad over the lost level", kLose, 760, "/AdOverlay", "/AdOverlay/Panel/Close",
     [](const LevelRun& r) { EXPECT_FALSE(r.active("/AdOverlay")); }},
};

struct Screen {
    const SceneObject* popup = nullptr;
    std::string popupPath;
    std::vector<std::pair<std::string, UiRect>> beneath; // shown buttons outside the topmost popup, but
                                                         // not under its own
    std::vector<std::pair<std::string, UiRect>> own;     // the topmost popup's buttons
};

// Plays the case's script in-process as the runner does, up to the start of the taps' frame, and reads
// the screen as the window lays it out.
Screen screenAtTaps(const Case& c, int fps) {
    EngineOptions options;
    options.adsShown = true;
    SceneHarness h(levelCoreScenes(), options);
    h.engine().store().setInt("key", 1);
    h.load("main_scene");
    InputScript script = InputScript::parse(scriptAtRate(c.script, kLevelFps, fps), "case.txt");
    const int tapFrame = frameAtRate(c.tapFrame, kLevelFps, fps);
    for (int frame = 0; frame < tapFrame; ++frame) {
        script.applyDue(h.engine(), frame, static_cast<double>(frame) / fps);
        h.frames(1, 1.0f / static_cast<float>(fps));
    }
    Screen screen;
    const std::vector<UiItem> items = layoutScreen(h.engine().world(), kTapScreenWidth, kTapScreenHeight);
    screen.popup = topmostPopup(items);
    screen.popupPath = screen.popup ? screen.popup->path() : "";
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Button && item.object && withinReach(items, item))
            screen.own.emplace_back(item.object->path(), item.rect);
    // A button beneath whose middle lies on one of the popup's own buttons is left out: a tap there
    // rightly presses the popup's button.
    const auto onOwn = [&screen](const UiRect& r) {
        for (const auto& [path, rect] : screen.own)
            if (rect.contains(r.centerX(), r.centerY())) return true;
        return false;
    };
    for (const UiItem& item : items)
        if (item.kind == UiItem::Kind::Button && item.object && !withinReach(items, item) &&
            !onOwn(item.rect))
            screen.beneath.emplace_back(item.object->path(), item.rect);
    return screen;
}

std::string tapLine(int frame, const UiRect& r) {
    return "f" + std::to_string(frame) + " tap " + std::to_string(std::lround(r.centerX())) + " " +
           std::to_string(std::lround(r.centerY())) + "\n";
}

// The paths of the dumped objects whose state differs, or the top-level keys that differ.
std::string differences(const Json& a, const Json& b) {
    std::string out;
    for (const auto& [key, value] : a.items())
        if (key != "objects" && (!b.contains(key) || b[key] != value)) out += key + " ";
    const Json& oa = a["objects"];
    const Json& ob = b["objects"];
    for (std::size_t i = 0; i < oa.size() && i < ob.size(); ++i)
        if (oa[i] != ob[i]) out += oa[i]["path"].get<std::string>() + " ";
    if (oa.size() != ob.size()) out += "(object count) ";
    return out;
}

class PopupModalScene : public FrameRateTest {};

TEST_P(PopupModalScene, TapsBeneathTheTopmostPopupChangeNothingAndItsOwnButtonWorks) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Screen screen = screenAtTaps(c, fps());
        ASSERT_EQ(screen.popupPath, c.popup);
        bool ownShown = false;
        UiRect ownRect;
        for (const auto& [path, rect] : screen.own)
            if (path == c.own) ownShown = true, ownRect = rect;
        ASSERT_TRUE(ownShown) << c.own << " is not laid out in the popup";
        ASSERT_FALSE(screen.beneath.empty()) << "no button shows beneath the popup";
        std::string names;
        for (const auto& [path, rect] : screen.beneath)
            names += path + " ";
        SCOPED_TRACE("beneath: " + names);

        // At the tap's own rate the frame is that rate's, as the runner reads "fN".
        const int stop = c.tapFrame + 10;
        std::string taps;
        for (const auto& [path, rect] : screen.beneath)
            taps += tapLine(c.tapFrame, rect);
        const LevelRun untouched = runLevel(1, c.script, stop, {"--ads-shown"});
        const LevelRun tapped = runLevel(1, c.script + taps, stop, {"--ads-shown"});
        EXPECT_TRUE(untouched.result.dump == tapped.result.dump)
            << "taps beneath changed: " << differences(untouched.result.dump, tapped.result.dump);

        const LevelRun own = runLevel(1, c.script + tapLine(c.tapFrame, ownRect), stop, {"--ads-shown"});
        EXPECT_FALSE(untouched.result.dump == own.result.dump) << "the popup's own button did nothing";
        c.ownDid(own);
    }
}

PADDOCK_FRAME_RATE_TABLE(PopupModalScene);

} // namespace
} // namespace paddock::test
