// The "Follow the arrow" hint on the HUD: its text shows only while the guiding arrow has a checkpoint to
// point at (level/CheckpointToFollow.h) and is drawn, and nothing covers the level: none of `coveredBy` is
// shown (a mini-game, the popup canvas) and no popup is up. It sits on the hint's own object, which the start
// button switches on, and turns the object's text on and off; the text starts off in the scene.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <vector>

namespace paddock {

class ArrowHint : public Behaviour {
public:
    static constexpr const char* className = "ArrowHint";
    static void describe(ClassBuilder<ArrowHint>& c);

    // Shown over the level, they hide the hint: an object counts as shown while it is active in the
    // hierarchy and its canvas, if it has one, is enabled.
    std::vector<Ref<SceneObject>> coveredBy;
    // The guiding arrow: when set, the hint shows only while the arrow is drawn (one of its render
    // shapes, or its children's, enabled), so the two come and go together.
    Ref<SceneObject> arrow;

    void update() override;
    // It hides under the pause popup, which holds the level.
    bool goesOnWhileLevelHeld() const override { return true; }

    // Whether the hint should show now.
    bool wanted() const;
};

} // namespace paddock
