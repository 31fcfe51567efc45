// Stand-in navigation for the placeholder front-end screens: a button (or the screen's start) opens a
// scene by name, optionally storing the level number first, until the real menu, level selection and
// loading screen take over.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class SceneLink : public Behaviour {
public:
    static constexpr const char* className = "SceneLink";
    static void describe(ClassBuilder<SceneLink>& c);

    std::string scene;
    int level = 0;            // stored as "key" (and unlocked) before the scene opens; 0 leaves it
    bool openOnStart = false; // open as soon as the screen starts

    void start() override;
    void Open();
};

} // namespace paddock
