// The stable's paging, buying and playing.
#include "frontend/inapp_script.h"

#include "frontend/levelmanager.h"
#include "level/Names.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

#include <string>

namespace paddock {
namespace {

// Shows one horse of the stable at a time and lets the player page, buy and play. start puts the
// first horse on show; next_btn and back_btn go through show, which asks the store whether the new
// horse is owned and picks the play view or the price view. buy writes the ownership and the
// reduced coin count to the store, then switches to the play view, and play saves the chosen index
// before it loads the next scene. currunt_horse ties these steps together, while ownership and
// coins are read from the store each time.
constexpr const char* kSelected = "SELECTED";

void setActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace

void inapp_script::describe(ClassBuilder<inapp_script>& c) {
    c.field("Horses", &inapp_script::Horses, "the horses in paging order; all but the first start inactive");
    c.field("Prices_of_Horses", &inapp_script::Prices_of_Horses, "price in coins of each horse");
    c.field("price", &inapp_script::price, "shows the price of the horse on show, or SELECTED");
    c.field("play_btn", &inapp_script::play_btn, "the play button");
    c.field("buy_btn", &inapp_script::buy_btn, "the buy button");
    c.runtime("buyvalue", &inapp_script::buyvalue, "index of the horse bought last in this visit");
    c.runtime("currunt_horse", &inapp_script::currunt_horse, "index of the horse on show");
    c.field("coins", &inapp_script::coins, "shows the coins");
    c.op("next_btn", &inapp_script::next_btn, "show the next horse");
    c.op("back_btn", &inapp_script::back_btn, "show the previous horse");
    c.op("buy", &inapp_script::buy, "buy the horse on show");
    c.op("play", &inapp_script::play, "play with the horse on show, or the one bought last");
    c.op("main_menu", &inapp_script::main_menu, "back to the main menu");
}

void inapp_script::start() {
    // The stable always opens on the first horse, which is always owned.
    currunt_horse = 0;
    // With no horses there is nothing to index, so the price label and buttons stay as the scene
    // set them.
    if (Horses.empty()) return;
    setActive(Horses[0], true);
    if (Horses[0]) engine().store().setInt(keys::horseOwned(Horses[0]->name()), 1);
    if (price) price->text = kSelected;
    setActive(buy_btn, false);
}

void inapp_script::update() {
    if (coins) coins->text = std::to_string(engine().store().getInt(keys::score));
}

// The index must lie within Horses; callers make sure of that. Ownership is keyed by the object's
// name, so renaming a horse object loses its saved purchase. A null entry counts as not owned.
bool inapp_script::owned(int index) const {
    const Ref<SceneObject>& horse = Horses[static_cast<std::size_t>(index)];
    return horse && engine().store().getInt(keys::horseOwned(horse->name())) != 0;
}

int inapp_script::priceOf(int index) const {
    // A horse without a price in the list costs nothing.
    const auto i = static_cast<std::size_t>(index);
    return i < Prices_of_Horses.size() ? Prices_of_Horses[i] : 0;
}

void inapp_script::showOwned() {
    setActive(play_btn, true);
    setActive(buy_btn, false);
    if (price) price->text = kSelected;
}

// Both indexes must be valid. The old horse is hidden by its index, so callers pass currunt_horse
// as it was before the move.
void inapp_script::show(int from, int to) {
    currunt_horse = to;
    setActive(Horses[static_cast<std::size_t>(from)], false);
    setActive(Horses[static_cast<std::size_t>(to)], true);
    if (owned(to)) {
        showOwned();
        return;
    }
    if (price) price->text = std::to_string(priceOf(to));
    setActive(play_btn, false);
    setActive(buy_btn, true);
}

void inapp_script::next_btn() {
    // With three horses, index 2 gives 2 + 1 >= 3 and the press does nothing; an empty list stops
    // here too.
    if (currunt_horse + 1 >= static_cast<int>(Horses.size())) return;
    show(currunt_horse, currunt_horse + 1);
}

void inapp_script::back_btn() {
    if (currunt_horse <= 0 || Horses.empty()) return;
    show(currunt_horse, currunt_horse - 1);
}

void inapp_script::buy() {
    if (Horses.empty() || !Horses[static_cast<std::size_t>(currunt_horse)]) return;
    ProgressStore& store = engine().store();
    const int cost = priceOf(currunt_horse);
    const int score = store.getInt(keys::score);
    // Coins equal to the price are enough: 500 coins buy a horse at 500 and leave 0.
    if (score < cost) return;
    store.setInt(keys::horseOwned(Horses[static_cast<std::size_t>(currunt_horse)]->name()), 1);
    store.setInt(keys::score, score - cost);
    buyvalue = currunt_horse;
    showOwned();
    update(); // the coin label shows the purchase in the same frame
}

void inapp_script::play() {
    // If horse 1 was bought in this visit and unowned horse 2 is on show, 1 is chosen; with no
    // purchase, buyvalue is still 0, the first horse.
    const int chosen = !Horses.empty() && owned(currunt_horse) ? currunt_horse : buyvalue;
    engine().store().setInt(keys::CurrentItemInPlay, chosen);
    // A first game goes from here to the level scene without passing level selection, which is where
    // the level progress is created; without it the level scene would show no level at all.
    levelmanager::createProgress(engine());
    engine().scenes().load(sceneNames::Loading);
}

void inapp_script::main_menu() {
    engine().scenes().load(sceneNames::Menu);
}

} // namespace paddock
