// The simulated ad in the window: with every ad shown (--ads-shown) the menu's play button shows an
// interstitial, and the window draws its full-screen panel over everything; a mouse press at its close
// button's pixels ends it. In a player's game the interstitial is only logged.
#include "platform/ui/AdOverlay.h"
#include "platform/ui/UiLayout.h"

#include "support/Harness.h"
#include "support/PngImage.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace paddock {
namespace {

// The panel's colour, shaded from full at the top to three quarters at the bottom as the window draws
// panels.
bool panelColour(test::Rgb8 c) {
    const Color p = AdOverlay::kPanelColor;
    const auto near = [](int have, float want) {
        return have >= std::lround(want * 255 * 0.75f) - 4 && have <= std::lround(want * 255) + 4;
    };
    return near(c.r, p.r) && near(c.g, p.g) && near(c.b, p.b);
}

// Where the ad's close button lies in a 1280x720 window.
UiRect closeRect() {
    EngineOptions every;
    every.adsShown = true;
    test::SceneHarness h(test::shippedScenes(), every);
    h.load("Menu");
    h.engine().ads().ShowInterstitial(3);
    h.frames(1);
    for (const UiItem& i : layoutScreen(h.engine().world(), 1280, 720))
        if (i.object && i.object->path() == "/AdOverlay/Panel/Close") return i.rect;
    ADD_FAILURE() << "the ad's close button is not laid out";
    return {};
}

struct AdShot {
    test::RunResult run;
    test::PngImage image;
};

AdShot shoot(const std::string& events, bool everyAd = true) {
    test::TempDir dir;
    const auto png = dir.path() / "shot.png";
    std::vector<std::string> args = {
        "--scene",      "Menu",       "--frames", "12",
        "--screenshot", png.string(), "--events", dir.write("events.txt", events).string()};
    if (everyAd) args.push_back("--ads-shown");
    AdShot s{test::runPaddockWindow(args), {}};
    EXPECT_EQ(s.run.exitCode, 0) << s.run.errors;
    s.image = test::PngImage::load(png);
    return s;
}

TEST(WindowAdOverlayTest, TheAdPanelCoversTheScreenUntilItsCloseButtonIsPressed) {
    PADDOCK_NEEDS_WINDOW();
    const UiRect close = closeRect();
    const std::string x = std::to_string(std::lround(close.centerX()));
    const std::string y = std::to_string(std::lround(close.centerY()));
    const AdShot showing = shoot("f3 tap /Canvas/Play\n");
    EXPECT_EQ(showing.run.dump["ads"], test::Json::array({"show interstitial 3"}));
    for (const auto& [px, py] : {std::pair{40, 680}, std::pair{640, 600}, std::pair{1240, 360}})
        EXPECT_TRUE(panelColour(showing.image.at(px, py))) << px << "," << py;
    EXPECT_GT(showing.image.count(0, 0, 1280, 720, panelColour), 1280 * 720 / 2);

    const AdShot closed =
        shoot("f3 tap /Canvas/Play\nf7 mousedown " + x + " " + y + "\nf8 mouseup " + x + " " + y + "\n");
    EXPECT_LT(closed.image.count(0, 0, 1280, 720, panelColour), 1280 * 720 / 100);
    EXPECT_FALSE((*closed.run.object("/AdOverlay/Panel"))["activeInHierarchy"].get<bool>());

    const AdShot logged = shoot("f3 tap /Canvas/Play\n", false);
    EXPECT_EQ(logged.run.dump["ads"], test::Json::array({"show interstitial 3"}));
    EXPECT_LT(logged.image.count(0, 0, 1280, 720, panelColour), 1280 * 720 / 100);
}

} // namespace
} // namespace paddock
