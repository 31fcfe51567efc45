// The level-selection screen "levelselecion" (lower-case name; not the level runner LevelManager): one
// button per level under `container`, pictures on the unlocked ones and the lock on the others, the
// level to play next highlighted, a tap on an unlocked button loads it, the back key goes to the menu.
// Its class-level progress operations on "openlevel" and "key" forward to the level progress rules
// (level/LevelProgress.h), which the level scene calls with no level-selection screen present.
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
    static int GetLevel(Engine& engine);
    static void setLevel(Engine& engine, int selectedLevel);
    static void UpdateLevel(Engine& engine, int levelNo);
};

} // namespace paddock
