// The main menu's buttons.
#include "frontend/menu.h"

#include "level/Names.h"
#include "platform/Engine.h"

namespace paddock {

// Runs the main menu's buttons. play and exit each ask for an interstitial before they go on to
// the stable or the popup; exityes quits, while exitno leaves the hiding to the closeExit
// sequence.
void menu::describe(ClassBuilder<menu>& c) {
    c.field("exitpopup", &menu::exitpopup, "the exit confirmation popup, inactive until exit is pressed");
    c.op("play", &menu::play, "interstitial 3, then the stable");
    c.op("rateus", &menu::rateus, "open the store page");
    c.op("exit", &menu::exit, "interstitial 0, then the exit popup");
    c.op("exityes", &menu::exityes, "quit the game");
    c.op("exitno", &menu::exitno, "hide the exit popup a second later");
}

// Puts the time scale back to 1, so a scale changed before the menu opened does not carry on here.
void menu::start() {
    engine().time().setTimeScale(1);
    engine().display().setOrientation(ScreenOrientation::LandscapeLeft);
}

void menu::play() {
    // The ad is asked for whether or not one is loaded; the stable follows in the same tap.
    engine().ads().ShowInterstitial(3);
    engine().scenes().load(sceneNames::inapp);
}

void menu::rateus() {
    engine().application().openURL(engine().settings().storeLink());
}

void menu::exit() {
    engine().ads().ShowInterstitial(0);
    if (exitpopup) exitpopup->setActive(true);
}

void menu::exityes() {
    engine().application().quit();
}

void menu::exitno() {
    startSequence(closeExit());
}

// Runs as a sequence so that the one-second wait does not block the frame; the popup stays up
// until then.
Sequence menu::closeExit() {
    co_await seconds(1);
    if (exitpopup) exitpopup->setActive(false);
}

} // namespace paddock
