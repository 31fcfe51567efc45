// A chain link that teleports the player on foot: behind a screen fade it puts the player on the target
// place, swaps the old and the new environment, then advances the chain. Takes the level runner from the
// manager object tagged "GameManager" (or the running one when that object has none) for the fader.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

namespace paddock {

class LevelManager;

class Transponder : public Behaviour {
public:
    static constexpr const char* className = "Transponder";
    static void describe(ClassBuilder<Transponder>& c);

    Ref<SceneObject> TargetLocation;
    Ref<LevelManager> LM;
    Ref<SceneObject> OldEnv;
    Ref<SceneObject> NewEnv;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void ActivateNext();

private:
    Sequence teleport(Ref<SceneObject> traveller);
    void swapEnvironments();
};

} // namespace paddock
