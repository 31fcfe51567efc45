// The minimap display: given the player's camera and the transform it follows when a level starts.
#pragma once

#include "platform/behaviour/ClassBuilder.h"
#include "platform/components/Camera.h"

namespace paddock {

class Minimap : public Component {
public:
    static constexpr const char* className = "Minimap";
    static void describe(ClassBuilder<Minimap>& c) {
        c.runtime("playerCamera", &Minimap::playerCamera, "the camera the map is drawn for");
        c.runtime("follow", &Minimap::follow, "the transform the map centres on");
    }

    Ref<Camera> playerCamera;
    Ref<SceneObject> follow;
};

} // namespace paddock
