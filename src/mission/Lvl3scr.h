// The teacher's level: 12 seconds after the start the teacher's animation stops, the quiz game appears and
// the camera's LevelStartCutscene movement is switched on.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class Lvl3scr : public Behaviour {
public:
    static constexpr const char* className = "Lvl3scr";
    static void describe(ClassBuilder<Lvl3scr>& c);
    static constexpr float kIntroSeconds = 12.0f;

    Ref<SceneObject> quizgame;
    Ref<SceneObject> teacher;
    Ref<SceneObject> cam;

    void start() override;

private:
    Sequence handOver();
};

} // namespace paddock
