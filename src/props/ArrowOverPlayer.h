// The guiding arrow's place: every frame it stands `height` metres over the player (what the stick moves:
// the horse on foot, the vehicle while driving, a level's own walker), so it travels with the player, and
// its drawn shapes show only while there is one checkpoint to follow (level/CheckpointToFollow.h: one
// active object tagged "CP") and the view is the follow camera's (not a cutscene's or the level end's
// circling camera). Where it points is `ArrowPointer`'s to say; put this before it on the arrow so
// the pointing starts from the new place.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class ArrowOverPlayer : public Behaviour {
public:
    static constexpr const char* className = "ArrowOverPlayer";
    static void describe(ClassBuilder<ArrowOverPlayer>& c);

    float height = 4; // metres over the player's origin

    void update() override;

private:
    void showShapes(SceneObject& o, bool shown) const;
    // Whether the player sees the game through a follow camera, not a cutscene or the level's end.
    bool followCameraShown() const;
};

} // namespace paddock
