// The drunk-vision cutscene camera: switches the drunk camera effect on when it starts and brings the
// gameplay camera back whenever it is switched off, whether the cutscene ended or was skipped. The effect
// itself is switched off elsewhere (dayDreamOFF).
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class cutSceneHazelens : public Behaviour {
public:
    static constexpr const char* className = "cutSceneHazelens";
    static void describe(ClassBuilder<cutSceneHazelens>& c);

    Ref<SceneObject> mainCam; // the gameplay camera to bring back

    void start() override;
    void onDisable() override;
};

} // namespace paddock
