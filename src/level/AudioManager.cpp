// One-shot sound effects on the level's effect source.
#include "level/AudioManager.h"

#include "platform/components/AudioSource.h"

namespace paddock {

// Scene data fills in the clip names through the fields described here, and PlaySound is the one
// path by which a name reaches the effect source. Callers pass one of this object's own names, as
// GameManager does with Click and popUpSound.
void AudioManager::describe(ClassBuilder<AudioManager>& c) {
    c.field("SoundManagerSource", &AudioManager::SoundManagerSource, "the source every effect plays on");
    c.field("MusicManagerSource", &AudioManager::MusicManagerSource, "a music source; unused");
    c.field("Click", &AudioManager::Click, "button click");
    c.field("Win", &AudioManager::Win, "level won");
    c.field("Lose", &AudioManager::Lose, "objective failed");
    c.field("popUpSound", &AudioManager::popUpSound, "a popup opens");
    c.field("TaskSound", &AudioManager::TaskSound, "objective done, more to go");
    c.field("correct", &AudioManager::correct, "right answer");
    c.field("wrong", &AudioManager::wrong, "wrong answer");
    c.op("PlaySound", &AudioManager::PlaySound, "play a clip once on the effect source");
}

void AudioManager::PlaySound(const std::string& ac) {
    // Checking here lets callers hand over a field straight from scene data without testing it
    // first.
    if (ac.empty() || !SoundManagerSource) return;
    SoundManagerSource->playOneShot(ac);
}

} // namespace paddock
