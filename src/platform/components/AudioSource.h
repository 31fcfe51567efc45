// An audio source: plays clips once, on top of whatever it already plays.
#pragma once

#include "platform/behaviour/ClassBuilder.h"

#include <string>

namespace paddock {

class AudioSource : public Component {
public:
    static constexpr const char* className = "AudioSource";
    static void describe(ClassBuilder<AudioSource>& c) {
        c.field("clip", &AudioSource::clip, "the source's own clip");
    }

    std::string clip;
    void playOneShot(const std::string& clipName);
};

} // namespace paddock
