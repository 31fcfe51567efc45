// One-shot playback through the engine's audio log.
#include "platform/components/AudioSource.h"

#include "platform/Engine.h"

namespace paddock {

void AudioSource::playOneShot(const std::string& clipName) {
    if (!clipName.empty()) world().engine().audio().playOneShot(clipName);
}

} // namespace paddock
