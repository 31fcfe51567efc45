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
    int level = 0;
    bool openOnStart = false;

    void start() override;
    void Open();
};

} // namespace paddock
