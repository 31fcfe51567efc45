// The autopilot's readings of a screen, on sights written by hand: which button of a row is drawn lit,
// which answer matches the picture on show, the coin count beside the coin, and the stable's walk; and,
// on a screen laid out for real, which buttons are in reach and when an ad covers everything.
#include "app/autopilot/AnswerMatch.h"
#include "app/autopilot/HorseShop.h"
#include "app/autopilot/LitButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paddock::test {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kGreyedWhite{0.85f, 0.85f, 0.85f, 0.8f}; // white as drawn when it cannot be pressed
const Color kRed{0.9f, 0.15f, 0.15f, 1}, kPurple{0.55f, 0.25f, 0.75f, 1}, kBlue{0.2f, 0.4f, 0.9f, 1};

// Two panels to group buttons by.
struct Panels {
    SceneHarness h{fixtures()};
    const SceneObject* row = &h.engine().world().createObject("Row");
    const SceneObject* other = &h.engine().world().createObject("Other");
};

SeenButton button(const std::string& label, const Color& drawn, const SceneObject* group, UiRect rect = {}) {
    SeenButton b;
    b.label = label;
    b.pressable = true;
    b.reachable = true; // nothing drawn over it
    b.drawn = drawn;
    b.group = group;
    b.rect = rect;
    return b;
}

TEST(ScreenReadingTest, TheLitButtonIsDrawnClearlyBrighterThanEachSibling) {
    Panels p;
    const struct {
        const char* what;
        std::vector<Color> row;
        int lit; // index, -1 for none
    } cases[] = {
        {"a dance step lit among see-through ones", {kWhite, {1, 1, 1, 0.47f}, {1, 1, 1, 0.47f}}, 0},
        {"the one exercise not greyed out", {kGreyedWhite, kGreyedWhite, kWhite, kGreyedWhite}, 2},
        {"all alike", {kGreyedWhite, kGreyedWhite, kGreyedWhite}, -1},
        {"a row of colours", {kRed, kPurple, kBlue}, -1},
        {"a button alone", {kWhite}, -1},
    };
    for (const auto& c : cases) {
        std::vector<SeenButton> buttons;
        for (const Color& colour : c.row)
            buttons.push_back(button("b" + std::to_string(buttons.size()), colour, p.row));
        buttons.push_back(button("elsewhere", {0.1f, 0.1f, 0.1f, 1}, p.other)); // another panel's
        markLit(buttons);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i].lit, static_cast<int>(i) == c.lit) << c.what << ", button " << i;
    }
}

TEST(ScreenReadingTest, ALitButtonCountsOnceItHasShownLitForAPlayersReaction) {
    Panels p;
    LitDelay delay;
    auto lookAt = [&](double now, bool lightOn) {
        Sight s;
        s.buttons = {button("Left", lightOn ? kWhite : Color{1, 1, 1, 0.47f}, p.row),
                     button("Right", {1, 1, 1, 0.47f}, p.row)};
        markLit(s.buttons);
        delay.settle(s, now);
        return s.buttons[0].lit;
    };
    EXPECT_FALSE(lookAt(0.0, true));
    EXPECT_FALSE(lookAt(0.1, true));
    EXPECT_TRUE(lookAt(0.3, true));
    EXPECT_FALSE(lookAt(0.4, false));
    EXPECT_FALSE(lookAt(0.5, true)); // lit again: a new light, a new wait
    EXPECT_TRUE(lookAt(0.8, true));
}

TEST(ScreenReadingTest, TheAnswerNamesThePictureOrWearsItsColour) {
    Panels p;
    const SeenPicture redCircle{"shape_circle", kRed, {100, 100, 300, 300}};
    const struct {
        const char* what;
        std::vector<SeenPicture> pictures;
        std::vector<SeenButton> buttons;
        const char* answer; // nullptr for none
    } cases[] = {
        {"by name",
         {redCircle},
         {button("Pentagon", kWhite, p.row), button("Circle", kWhite, p.row),
          button("Square", kWhite, p.row)},
         "Circle"},
        {"by colour",
         {redCircle},
         {button("Purple", kPurple, p.row), button("Blue", kBlue, p.row), button("Red", kRed, p.row)},
         "Red"},
        {"no picture", {}, {button("Circle", kWhite, p.row), button("Square", kWhite, p.row)}, nullptr},
        {"too few answers",
         {redCircle},
         {button("Circle", kWhite, p.row), button("Red", kRed, p.row)},
         nullptr},
        {"colours not told apart",
         {redCircle},
         {button("Red", kRed, p.row), button("Crimson", {0.85f, 0.15f, 0.2f, 1}, p.row),
          button("Blue", kBlue, p.row)},
         nullptr},
    };
    for (const auto& c : cases) {
        Sight sight;
        sight.pictures = c.pictures;
        sight.buttons = c.buttons;
        const SeenButton* answer = matchingAnswer(sight);
        if (c.answer) {
            ASSERT_NE(answer, nullptr) << c.what;
            EXPECT_EQ(answer->label, c.answer) << c.what;
        } else {
            EXPECT_EQ(answer, nullptr) << c.what;
        }
    }
}

// A stable screen: the coin count beside the coin at the top right, the horse's name and, when it is not
// owned, its price by the buy button; page arrows either side.
Sight stable(int coins, const std::string& horse, const std::string& price, const Panels& p) {
    Sight s;
    s.pictures.push_back({"coin", {1, 0.86f, 0.3f, 1}, {1210, 28, 48, 48}});
    s.texts = {"Stable", std::to_string(coins), horse, price};
    s.textPlaces = {{440, 20, 400, 64}, {980, 24, 220, 56}, {390, 230, 500, 80}, {440, 350, 400, 56}};
    s.buttons.push_back(button("<", kWhite, p.row, {100, 260, 120, 120}));
    s.buttons.push_back(button(">", kWhite, p.row, {1060, 260, 120, 120}));
    if (price == "SELECTED")
        s.buttons.push_back(button("Play", kWhite, p.row, {480, 565, 320, 80}));
    else
        s.buttons.push_back(button("Buy", kWhite, p.row, {480, 450, 320, 80}));
    return s;
}

TEST(ScreenReadingTest, TheCoinCountIsTheNumberBesideTheCoin) {
    Panels p;
    EXPECT_EQ(coinCount(stable(250, "Chestnut", "200", p)), 250);
    Sight far = stable(250, "Chestnut", "200", p);
    far.pictures[0].rect = {20, 600, 48, 48};
    EXPECT_EQ(coinCount(far), std::nullopt);
    Sight none = stable(250, "Chestnut", "200", p);
    none.pictures.clear();
    EXPECT_EQ(coinCount(none), std::nullopt);
}

// Presses what the shop picks and returns its label.
std::string step(HorseShop& shop, const Sight& sight) {
    shop.look(sight);
    const SeenButton* b = shop.pick(sight);
    if (!b) return "";
    shop.pressed(*b, sight);
    return b->label;
}

TEST(ScreenReadingTest, TheStableWalkBuysWhatItCanAffordThenPlaysTheBestOwned) {
    Panels p;
    HorseShop shop;
    EXPECT_EQ(step(shop, stable(250, "Bay", "SELECTED", p)), ">");
    EXPECT_EQ(step(shop, stable(250, "Chestnut", "200", p)), "Buy");
    EXPECT_EQ(step(shop, stable(50, "Chestnut", "SELECTED", p)), ">");
    EXPECT_EQ(step(shop, stable(50, "Grey", "300", p)), "<"); // out of reach
    EXPECT_FALSE(shop.wantsToShop());
    EXPECT_EQ(step(shop, stable(50, "Chestnut", "SELECTED", p)), "Play");
    // Out of the stable: coins seen in play reach the price noted, and the stable is worth a visit.
    Sight hud;
    hud.pictures.push_back({"coin", {1, 0.86f, 0.3f, 1}, {346, 176, 30, 30}});
    hud.texts = {"300"};
    hud.textPlaces = {{20, 176, 360, 36}};
    EXPECT_EQ(step(shop, hud), "");
    EXPECT_TRUE(shop.wantsToShop());
}

TEST(ScreenReadingTest, TheStableWalkEndsAtTheLastOwnedHorse) {
    Panels p;
    HorseShop shop;
    EXPECT_EQ(step(shop, stable(0, "Grey", "SELECTED", p)), ">");
    EXPECT_EQ(step(shop, stable(0, "Grey", "SELECTED", p)), "Play"); // paging on showed nothing new
}

TEST(ScreenReadingTest, ButtonsBeneathAPopupAreSeenButOutOfReach) {
    Engine engine;
    World& world = engine.world();
    auto box = [&](const std::string& name, SceneObject& parent, Vec2 offset, Vec2 size) -> SceneObject& {
        SceneObject& o = world.createObject(name, &parent);
        RectTransform& rt = o.addComponent<RectTransform>();
        rt.offset = offset;
        rt.size = size;
        o.addComponent<Image>();
        return o;
    };
    SceneObject& board = world.createObject("Board");
    board.addComponent<Canvas>().sortingOrder = 5;
    box("Answer", board, {0, -200}, {300, 80}).addComponent<Button>();
    SceneObject& popups = world.createObject("Popups");
    popups.addComponent<Canvas>();
    SceneObject& popup = box("Popup", popups, {0, 0}, {1280, 720});
    popup.addComponent<PopupPanel>();
    Button& close = box("Close", popup, {500, 280}, {200, 80}).addComponent<Button>();
    popup.setActive(false);

    Sight sight = look(engine);
    ASSERT_NE(sight.button("Answer"), nullptr);
    EXPECT_TRUE(sight.button("Answer")->usable());
    EXPECT_FALSE(sight.covered);

    popup.setActive(true); // opaque, over the whole screen, as the ad panel is
    sight = look(engine);
    ASSERT_NE(sight.button("Answer"), nullptr);
    EXPECT_TRUE(sight.button("Answer")->pressable);
    EXPECT_FALSE(sight.button("Answer")->usable());
    EXPECT_TRUE(sight.button("Close")->usable());
    EXPECT_TRUE(sight.covered);
    EXPECT_TRUE(reachesNow(engine, close));
    EXPECT_FALSE(reachesNow(engine, *sight.button("Answer")->button));
}

} // namespace
} // namespace paddock::test
