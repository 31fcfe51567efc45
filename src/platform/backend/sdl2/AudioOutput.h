// Playing the game's sounds through SDL2_mixer: each clip the game plays once, and the music loop of
// the active scene, at the volume and mute of the player's settings. Without an audio device the game
// runs silent.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

namespace paddock {

class Engine;

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Once a frame: follows the settings' volume and mute, plays what the game asked for since the last
    // call, switches music with the scene.
    void update(Engine& engine);
    bool available() const { return open_; }

private:
    Mix_Chunk* chunk(const std::string& key, bool music);
    void apply(int volume, bool muted);

    bool open_ = false;
    int volume_ = -1; // as last applied, 0 to 100; -1 before the first frame
    bool muted_ = false;
    std::size_t played_ = 0;
    std::string scene_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace paddock
