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

    Ref<AudioSource> SoundManagerSource; // every effect plays here
    Ref<AudioSource> MusicManagerSource; // kept for scene wiring; unused
    std::string Click;                   // button click, end of the level-start cutscene
    std::string Win;                     // last objective done
    std::string Lose;                    // objective failed
    std::string popUpSound;              // pause popup opens
    std::string TaskSound;               // objective done, more to go
    std::string correct;                 // dance mini-game: right answer
    std::string wrong;                   // dance mini-game: wrong answer

    void PlaySound(const std::string& ac);
};

} // namespace paddock
