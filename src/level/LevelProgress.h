// The level progress rules on the ProgressStore's "openlevel" and "key": the level chosen last, choosing
// a level, and unlocking one. "openlevel" never goes down; "key" is never set above it. The level scene
// uses them directly; the level selection's `levelmanager` forwards to them.
#pragma once

namespace paddock {

class Engine;

namespace levelProgress {

// "key", 0 when it was never written.
int GetLevel(Engine& engine);
// When "openlevel" is selectedLevel or more: "key" = selectedLevel and the scene "Loading" is asked for.
// Otherwise nothing happens at all.
void setLevel(Engine& engine, int selectedLevel);
// Raises "openlevel" to levelNo (and logs the number) when it is below; never lowers it.
void UpdateLevel(Engine& engine, int levelNo);

} // namespace levelProgress
} // namespace paddock
