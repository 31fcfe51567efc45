// The level-selection screen "levelselecion" (lower-case name; not the level runner LevelManager): one
// button per level under `container`, pictures on the unlocked ones and the lock on the others, the
// level to play next highlighted, a tap on an unlocked button loads it, the back key goes to the menu.
// The class also carries the progress operations on "openlevel" and "key", which the level scene calls
// with no level-selection screen present. "openlevel" never goes down; "key" is never set above it.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>
#include <vector>

namespace paddock {

class Engine;

class levelmanager : public Behaviour {
public:
    static constexpr const char* className = "levelmanager";
    static void describe(ClassBuilder<levelmanager>& c);

    int level = 1;                       // "key" as read at the screen's start
    std::vector<std::string> levelIcons; // picture of each unlocked button; entry 0 is level 1
    Ref<SceneObject> container;          // the level buttons in order: child i is level i + 1
    std::string lockImage;               // picture of every locked button

    void start() override;
    void update() override;
    // A level button's tap: setLevel with that button's level number.
    void setupLevel(int selectedLevel);

    // First launch (no "openlevel"): "openlevel" = 1 and "key" = 1, logging "doesnt have key".
    static void createProgress(Engine& engine);
    // "key", 0 when it was never written.
    static int GetLevel(Engine& engine);
    // When "openlevel" is selectedLevel or more: "key" = selectedLevel and the scene "Loading" is asked for.
    // Otherwise nothing happens at all.
    static void setLevel(Engine& engine, int selectedLevel);
    // Raises "openlevel" to levelNo (and logs the number) when it is below; never lowers it.
    static void UpdateLevel(Engine& engine, int levelNo);
};

} // namespace paddock
