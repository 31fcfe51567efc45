// The simulated ad on screen: a full-screen panel over every canvas with what is showing, a countdown
// of the ad's seconds and a close button. The engine makes it (a keep-alive canvas, "/AdOverlay",
// inactive while no ad shows) before the first frame and opens it for every ad that goes on screen. The
// ad ends when its countdown runs out or the close button is clicked, by a player or an input script;
// meanwhile the panel, a popup that holds the level, keeps the level waiting. Rewards stay the ad
// service's business: whether a rewarded video was watched to the end is the service's own rule, so
// closing the panel neither grants nor takes one.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class Text;

class AdOverlay : public Behaviour {
public:
    static constexpr const char* className = "AdOverlay";
    static void describe(ClassBuilder<AdOverlay>& c);

    static constexpr const char* kObjectName = "AdOverlay";
    static constexpr float kSeconds = 5; // how long a simulated ad runs
    static constexpr Color kPanelColor{0.16f, 0.07f, 0.30f, 1};

    std::string showing; // "rewarded video N" or "interstitial N"; empty when closed
    float secondsLeft = 0;

    // The overlay of this world, made on first use, showing the ad the service put on screen last.
    static AdOverlay& open(Engine& engine);
    // Makes the overlay, closed: a click at its close button is valid before any ad showed.
    static void prepare(Engine& engine);
    // Ends the ad now.
    void close();

    void update() override;

private:
    void showCountdown();

    Ref<Text> countdown_;
};

} // namespace paddock
