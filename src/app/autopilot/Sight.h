// What the autopilot sees of a frame: the screen's buttons, texts and bars as the window lays them out, and
// the world's trigger volumes, solids and the player's body (the one the axes move) as the top-down view
// draws them. Nothing else. Whether a button is in reach is the window's own hit test at its middle.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Slots.h"
#include "platform/ui/UiLayout.h"

#include <string>
#include <vector>

namespace paddock {

class Button;
class Engine;
class SceneObject;

// The screen the autopilot lays the UI out on, as a landscape window would.
inline constexpr Vec2 kSightScreen{1280, 720};

struct SeenButton {
    std::string label; // its label text, else its object's name, as the window writes it
    bool pressable = false;
    bool reachable = false; // a press at its middle reaches it: nothing drawn over it, no popup above it
    bool lit = false;       // drawn bright among its dimmer sibling buttons
    Ref<Button> button;
    Color drawn;                        // its body's colour as the window draws it this frame
    std::string sprite;                 // the picture drawn on it, if any
    const SceneObject* group = nullptr; // the panel it sits in with its sibling buttons
    UiRect rect;

    // It can be pressed, and a press at its middle gets to it.
    bool usable() const { return pressable && reachable; }
};

// A picture the window draws that is not a button: a shape on a board, an icon beside a count.
struct SeenPicture {
    std::string sprite;
    Color color;
    UiRect rect;
};

struct SeenBar {
    std::string name;
    float fill = 0;
};

struct SeenVolume {
    std::string tag;
    Vec3 center{0.0f};
    Vec3 halfExtents{0.0f};
    bool marker = false; // drawn as a soft see-through marker: a spot the level asks the player to walk into

    // Whether `point` stands over the volume's ground, `margin` metres around it counting too.
    bool covers(const Vec3& point, float margin = 0) const;
};

// An object the world view draws (it has a shown render shape), by the names a player would give it.
struct SeenObject {
    std::string name;
    std::string parentName;
    std::string tag;
    Vec3 position{0.0f};
    Vec3 halfExtents{0.0f};  // of its enabled colliders, zero without one
    bool hasVolume = false;  // it has colliders of its own
    bool volumeOn = false;   // one of them is enabled
    bool trigger = false;    // an enabled one is a trigger volume
    Ref<SceneObject> object; // who it is, to know it again in the next look
};

struct Sight {
    std::vector<SeenButton> buttons; // shown ones, in screen order
    std::vector<std::string> texts;
    std::vector<UiRect> textPlaces; // where each of `texts` is drawn
    std::vector<SeenPicture> pictures;
    std::vector<std::string> choices; // the shown texts of choice lists (the level's objective list)
    std::vector<SeenBar> bars;
    bool covered =
        false; // the topmost popup fills the screen with an opaque panel (an ad): nothing else shows
    std::vector<SeenVolume> triggers; // active trigger volumes, not the player's own
    std::vector<SeenVolume> solids;   // active solid boxes, not the player's own
    std::vector<SeenObject> shown;    // active drawn objects, not the player's own
    bool hasBody = false;             // a body the player steers is on show
    const void* bodyId = nullptr;     // which one, to tell a change of body (getting into a vehicle)
    Vec3 bodyPosition{0.0f};
    Vec3 bodyForward{0, 0, 1};

    const SeenButton* button(const std::string& label) const;
    // The fill of the first bar whose name holds `word` (any case); 1 when no such bar is shown.
    float barFill(const std::string& word) const;
};

Sight look(Engine& engine);

// Whether a press at the middle of `button` reaches it on the screen as it is now: the check before
// every press, so the autopilot presses only what a finger at that point would.
bool reachesNow(Engine& engine, const Button& button);

// `text` lowered to ASCII lower case.
std::string lowered(std::string text);

} // namespace paddock
