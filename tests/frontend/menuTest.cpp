// The main menu played with clicks: play reaches the stable after interstitial 3 even with no ad loaded,
// exit asks first (no hides the popup a second later, yes quits), rate opens the store link from the
// settings, and share records exactly the send intent.
#include "frontend/share.h"
#include "platform/services/Settings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace paddock::test {
namespace {

RunResult runMenu(const std::string& script, int frames, std::vector<std::string> more = {}) {
    TempDir dir;
    std::vector<std::string> args = {"--scene",  "Menu",
                                     "--input",  dir.write("in.txt", script).string(),
                                     "--frames", std::to_string(frames)};
    args.insert(args.end(), more.begin(), more.end());
    return runPaddock(args);
}

bool active(const RunResult& r, const std::string& path) {
    const Json* o = r.object(path);
    return o && (*o)["activeInHierarchy"].get<bool>();
}

TEST(menuTest, PlayShowsInterstitialThreeAndOpensTheStableWithNoAdLoaded) {
    const RunResult r = runMenu("f10 click /Canvas/Play\n", 12);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump["loads"], Json::array({"Menu", "inapp"}));
    EXPECT_EQ(r.dump["ads"], Json::array({"show interstitial 3"}));
}

TEST(menuTest, ExitAsksFirstAndNoHidesThePopupASecondLater) {
    // At 60 frames a second, No in frame 20 hides the popup in the frame whose time passes 20/60 + 1 s.
    const struct {
        int frames;
        bool shown;
    } cases[] = {{10, false}, {12, true}, {21, true}, {78, true}, {82, false}};
    for (const auto& c : cases) {
        const RunResult r = runMenu("f10 click /Canvas/Exit\nf20 click /Canvas/ExitPopup/No\n", c.frames);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(active(r, "/Canvas/ExitPopup"), c.shown) << "after " << c.frames << " frames";
        if (c.frames > 10) {
            EXPECT_EQ(r.dump["ads"], Json::array({"show interstitial 0"}));
        }
        EXPECT_FALSE(r.dump["quit"].get<bool>());
    }
}

TEST(menuTest, ExitYesQuitsAtOnce) {
    const RunResult r = runMenu("f10 click /Canvas/Exit\nf12 click /Canvas/ExitPopup/Yes\n", 600);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.dump["quit"].get<bool>());
    EXPECT_EQ(r.dump["frame"], 13); // the run stops after the frame of the tap
}

TEST(menuTest, RateOpensTheStoreLinkOfTheSettings) {
    TempDir dir;
    const auto settings = dir.write("settings.conf", "store_link = https://example.org/paddock\n");
    const RunResult mine = runMenu("f10 click /Canvas/Rate\n", 12, {"--settings", settings.string()});
    EXPECT_EQ(mine.dump["urls"], Json::array({"https://example.org/paddock"}));
    const RunResult standard = runMenu("f10 click /Canvas/Rate\n", 12);
    EXPECT_EQ(standard.dump["urls"], Json::array({Settings::kDefaultStoreLink}));
    EXPECT_EQ(standard.dump["loads"], Json::array({"Menu"}));
}

TEST(shareTest, ShareRecordsTheSendIntentWithTwoExtrasAndNoChooser) {
    const RunResult r = runMenu("f10 click /Canvas/Share\n", 12);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string link = Settings::kDefaultStoreLink;
    const std::string subject = share::kSubject;
    EXPECT_EQ(r.dump["intents"],
              Json::array({
                  "new android.content.Intent() #0",
                  "static android.content.Intent.ACTION_SEND",
                  "call #0.setAction(android.content.Intent.ACTION_SEND)",
                  "call #0.setType(text/plain)",
                  "static android.content.Intent.EXTRA_SUBJECT",
                  "call #0.putExtra(android.content.Intent.EXTRA_SUBJECT, " + subject + ")",
                  "static android.content.Intent.EXTRA_TEXT",
                  "call #0.putExtra(android.content.Intent.EXTRA_TEXT, " + link + ")",
                  "startActivity #0",
                  "share " + subject + " " + link,
              }));
    EXPECT_EQ(subject, "Hi Guys Download This Game At");
}

} // namespace
} // namespace paddock::test
