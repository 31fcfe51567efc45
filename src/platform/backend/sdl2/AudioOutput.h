// Playing the game's sounds through SDL2_mixer: each clip the game plays once, and the music loop of
// the active scene. One key mutes, two others turn the volume down and up. Without an audio device the
// game runs silent.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

namespace paddock {

class Engine;

class AudioOutput {
public:
    explicit AudioOutput(bool muted);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Once a frame: plays what the game asked for since the last call, switches music with the scene.
    void update(Engine& engine);
    void toggleMute();
    void changeVolume(int steps); // ten steps from silent to full
    bool available() const { return open_; }

private:
    Mix_Chunk* chunk(const std::string& key, bool music);
    void apply();

    bool open_ = false;
    bool muted_;
    int volume_ = 8;
    std::size_t played_ = 0;
    std::string scene_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace paddock
