// The level's sound effects: clip names played once on one audio source, on top of whatever it plays.
// An unset clip (empty name) or a missing source plays nothing.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class AudioSource;

class AudioManager : public Behaviour {
public:
    static constexpr const char* className = "AudioManager";
    static void describe(ClassBuilder<AudioManager>& c);

    Ref<AudioSource> SoundManagerSource;
    Ref<AudioSource> MusicManagerSource;
    std::string Click;
    std::string Win;
    std::string Lose;
    std::string popUpSound;
    std::string TaskSound;
    std::string correct;
    std::string wrong;

    void PlaySound(const std::string& ac);
};

} // namespace paddock
