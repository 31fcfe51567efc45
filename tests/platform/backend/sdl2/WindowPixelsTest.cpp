// The window's pictures, probed pixel by pixel in its screenshots (no whole-image goldens): the world in
// perspective from the scene camera, buttons inside their anchored rectangles at three window sizes,
// text in a popup's title, and the fader's colour part way through a fade.
#include "platform/backend/sdl2/WorldPass.h"
#include "platform/ui/UiLayout.h"

#include "support/Harness.h"
#include "support/PngImage.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <map>

namespace paddock {
namespace {

using test::PngImage;
using test::Rgb8;

constexpr const char* kScene = "window_probe";

std::filesystem::path probeScenes() {
    return test::fixtures() / "window";
}

// The finished run stays beside its picture, so a test can compare pixels with values dumped by
// the same run, as the fader test does with alpha.
struct Shot {
    test::RunResult run;
    PngImage image;
};

// A screenshot of the probe scene at frame `frames` in a window of the given size.
const Shot& shot(int w, int h, int frames = 3, const std::string& script = "") {
    // Shots are kept for the whole process, so tests that ask for the same one share a single
    // window run. A std::map never moves its elements, so references returned earlier stay valid
    // as more shots are added.
    static std::map<std::string, Shot> shots;
    // The key has to hold every argument that changes the run: the default call at 1280x720 gives
    // "1280x720/3". A new parameter left out of it would make two different runs share one
    // picture.
    const std::string key =
        std::to_string(w) + "x" + std::to_string(h) + "/" + std::to_string(frames) + script;
    if (auto it = shots.find(key); it != shots.end()) return it->second;
    test::TempDir dir;
    const auto png = dir.path() / "shot.png";
    std::vector<std::string> args = {"--scenes",     probeScenes().string(),
                                     "--scene",      kScene,
                                     "--frames",     std::to_string(frames),
                                     "--window",     std::to_string(w) + "x" + std::to_string(h),
                                     "--screenshot", png.string()};
    if (!script.empty()) args.insert(args.end(), {"--input", dir.write("input.txt", script).string()});
    Shot s{test::runPaddockWindow(args), {}};
    // This function returns a reference, so the ASSERT macros, which return nothing, can't be used
    // here. A failed run is reported and stored like a good one.
    EXPECT_EQ(s.run.exitCode, 0) << s.run.errors;
    s.image = PngImage::load(png);
    EXPECT_EQ(s.image.width(), w);
    EXPECT_EQ(s.image.height(), h);
    return shots.emplace(key, std::move(s)).first->second;
}

// The probe scene as the window shows it, built in this process for its geometry.
class ProbeScene {
public:
    // Scene folder and name are the ones shot() passes to the window. One frame is run here
    // against three or more in the window, so the probed objects must stay put between those
    // frames.
    ProbeScene() : harness(probeScenes()) {
        harness.load(kScene);
        harness.frames(1);
    }
    // Where a world point lands in a window of this size, in pixels from the top left.
    Vec2 project(const Vec3& p, int w, int h) {
        const ViewSetup v = WorldPass::viewFor(harness.engine(), w, h);
        // The division by w below gives the perspective. It is meaningful only for points in front
        // of the camera, as nothing here rejects the others.
        const glm::vec4 clip = v.projection * v.view * glm::vec4(p, 1);
        // Maps -1..1 to pixels and flips y, because clip space points up while pixel rows count
        // down: in 1280x720, x = y = 0.5 after the division lands at (960, 180).
        return {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(w),
                (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(h)};
    }
    UiRect rect(const std::string& path, int w, int h) {
        for (const UiItem& i :
             layoutScreen(harness.engine().world(), static_cast<float>(w), static_cast<float>(h)))
            if (i.object && i.object->path() == path) return i.rect;
        // A missing path fails the test without stopping it; the caller goes on with a default
        // rectangle.
        ADD_FAILURE() << path << " is not laid out";
        return {};
    }
    test::SceneHarness harness;
};

// The bounds of these colour tests are strict: {121, 69, 69} is red and {120, 0, 0} is not. Their
// ranges don't overlap, so a pixel counted by one of them is never counted by another.
bool red(Rgb8 c) {
    return c.r > 120 && c.g < 70 && c.b < 70;
}
bool magenta(Rgb8 c) {
    return c.r > 150 && c.b > 150 && c.g < 90;
}
bool cyan(Rgb8 c) {
    return c.g > 150 && c.b > 150 && c.r < 90;
}
bool white(Rgb8 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

TEST(WindowPixelsTest, TheHorsesColourIsWhereItsPositionProjectsAndAFartherOneIsSmaller) {
    PADDOCK_NEEDS_WINDOW();
    const Shot& s = shot(1280, 720);
    ProbeScene scene;
    // Aims one unit above the object's origin, to hit the body and not the ground at its feet.
    const Vec2 nearAt =
        scene.project(scene.harness.object("/NearHorse").position() + Vec3{0, 1, 0}, 1280, 720);
    const Vec2 farAt = scene.project(scene.harness.object("/FarHorse").position() + Vec3{0, 1, 0}, 1280, 720);
    const Rgb8 nearPixel = s.image.at(static_cast<int>(nearAt.x), static_cast<int>(nearAt.y));
    const Rgb8 farPixel = s.image.at(static_cast<int>(farAt.x), static_cast<int>(farAt.y));
    EXPECT_TRUE(red(nearPixel)) << nearAt.x << "," << nearAt.y << ": " << nearPixel.r << " " << nearPixel.g
                                << " " << nearPixel.b;
    EXPECT_TRUE(red(farPixel)) << farAt.x << "," << farAt.y << ": " << farPixel.r << " " << farPixel.g << " "
                               << farPixel.b;
    EXPECT_LT(nearAt.x, 640) << "the horse at -x is on the left, as the camera looks along +z";
    EXPECT_GT(farAt.x, 640);
    // Each half of the window is counted on its own, so one horse's pixels must not cross x = 640
    // or they would be credited to the other.
    const int nearPixels = s.image.count(0, 0, 640, 720, red);
    const int farPixels = s.image.count(640, 0, 1280, 720, red);
    // Without this floor, a far horse that wasn't drawn at all would make the ratio below
    // trivially true.
    EXPECT_GT(farPixels, 50);
    // At five times the distance an area shrinks to about a twenty-fifth, so a factor of four
    // leaves a wide margin.
    EXPECT_GT(nearPixels, 4 * farPixels)
        << "a perspective view: the horse five times farther is much smaller";
}

TEST(WindowPixelsTest, ButtonsFillTheirAnchoredRectanglesAtEverySize) {
    PADDOCK_NEEDS_WINDOW();
    ProbeScene scene;
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{720, 1280}}) {
        const Shot& s = shot(w, h);
        using Probe = bool (*)(Rgb8);
        // The pair type is spelled out so that both function names convert to the same pointer
        // type; plain deduction from the braces would not give one.
        for (const auto& [path, colour] : {std::pair<const char*, Probe>{"/Canvas/Cover", magenta},
                                           std::pair<const char*, Probe>{"/Canvas/Corner", cyan}}) {
            const UiRect r = scene.rect(path, w, h);
            const auto x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
            const auto x1 = static_cast<int>(r.x + r.w), y1 = static_cast<int>(r.y + r.h);
            // The inset of 8 pixels, 12 at the bottom, keeps the button's border out of the count.
            const int inner = s.image.count(x0 + 8, y0 + 8, x1 - 8, y1 - 12, colour);
            // Takes off the same insets, 8 + 8 across and 8 + 12 down. A 200x80 button leaves 184
            // * 60 = 11040 pixels, of which more than 8832 must match; the rest may be covered by
            // other drawing.
            const int innerArea = (x1 - x0 - 16) * (y1 - y0 - 20);
            EXPECT_GT(inner, innerArea * 4 / 5) << path << " at " << w << "x" << h;
            // The probed strip stops 2 pixels short of the edge, so rounding a fractional
            // rectangle isn't taken for a spill.
            EXPECT_EQ(s.image.count(x0 - 12, y0, x0 - 2, y1, colour), 0)
                << path << " spills left at " << w << "x" << h;
            EXPECT_EQ(s.image.count(x0, y0 - 12, x1, y0 - 2, colour), 0)
                << path << " spills up at " << w << "x" << h;
        }
    }
}

TEST(WindowPixelsTest, APopupsTitleShowsItsText) {
    PADDOCK_NEEDS_WINDOW();
    const Shot& s = shot(1280, 720);
    ProbeScene scene;
    const UiRect title = scene.rect("/Canvas/Popup/Title", 1280, 720);
    const UiRect popup = scene.rect("/Canvas/Popup", 1280, 720);
    const int inTitle =
        s.image.count(static_cast<int>(title.x), static_cast<int>(title.y),
                      static_cast<int>(title.x + title.w), static_cast<int>(title.y + title.h), white);
    EXPECT_GT(inTitle, 400) << "letters of \"Well done!\"";
    // No white here means the white counted above comes from the letters and not from a white
    // panel. The margins keep the popup's edges and the title's lowest row out.
    const int belowTitle = s.image.count(
        static_cast<int>(popup.x + 20), static_cast<int>(title.y + title.h + 4),
        static_cast<int>(popup.x + popup.w - 20), static_cast<int>(popup.y + popup.h - 20), white);
    EXPECT_EQ(belowTitle, 0) << "the panel under the title is plain";
}

TEST(WindowPixelsTest, TheFadersColourCoversTheScreenPartWay) {
    PADDOCK_NEEDS_WINDOW();
    const Shot& before = shot(1280, 720);
    // The fade is asked for in frame 0 and the run ends while it is still under way.
    const Shot& fading = shot(1280, 720, 30, "f0 call /Fader ScreenFader fadeIn 1\n");
    const Json* fader = fading.run.dump.is_object() ? &fading.run.dump["fader"] : nullptr;
    ASSERT_TRUE(fader);
    // Alpha is read from the run instead of being worked out from the frame count, so the blend
    // check doesn't depend on the fade's exact timing.
    const float alpha = (*fader)["alpha"].get<float>();
    // Near 0 or 1 the picture would show almost only the scene or only the fader, and the mix
    // below would prove little.
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    for (const auto& [x, y] : {std::pair{640, 650}, std::pair{200, 420}, std::pair{1100, 300}}) {
        const Rgb8 base = before.image.at(x, y), mixed = fading.image.at(x, y);
        const auto expect = [&](int from, int to) {
            // Linear blend: a base of 100 going to 255 at alpha 0.5 gives 177.5.
            return static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * alpha;
        };
        // The fader's colour is (255, 51, 153). The base comes from an earlier frame of a separate
        // run, so the scene must look the same at these points in both.
        EXPECT_NEAR(mixed.r, expect(base.r, 255), 8) << x << "," << y;
        EXPECT_NEAR(mixed.g, expect(base.g, 51), 8) << x << "," << y;
        EXPECT_NEAR(mixed.b, expect(base.b, 153), 8) << x << "," << y;
    }
}

} // namespace
} // namespace paddock
