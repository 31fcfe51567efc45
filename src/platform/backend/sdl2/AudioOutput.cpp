// Mixer set-up, clips and music.
#include "platform/backend/sdl2/AudioOutput.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/SoundSynth.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace paddock {
namespace {

constexpr int kMusicChannel = 0;

} // namespace

AudioOutput::AudioOutput(bool muted) : muted_(muted) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(kSoundRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    Mix_ReserveChannels(1); // the music's
    open_ = true;
    apply();
}

AudioOutput::~AudioOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioOutput::chunk(const std::string& key, bool music) {
    const std::string id = (music ? "music:" : "clip:") + key;
    if (auto it = chunks_.find(id); it != chunks_.end()) return it->second;
    const std::vector<std::uint8_t> wav = wavFile(music ? synthMusic(key) : synthClip(key));
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    chunks_[id] = c;
    return c;
}

void AudioOutput::update(Engine& engine) {
    const auto& played = engine.audio().played();
    if (played.size() < played_) played_ = 0;
    if (open_) {
        for (std::size_t i = played_; i < played.size(); ++i)
            if (Mix_Chunk* c = chunk(played[i], false)) Mix_PlayChannel(-1, c, 0);
        const std::string& scene = engine.scenes().activeScene();
        if (scene != scene_) {
            if (Mix_Chunk* c = chunk(scene, true)) Mix_PlayChannel(kMusicChannel, c, -1);
            scene_ = scene;
        }
    }
    played_ = played.size();
}

void AudioOutput::toggleMute() {
    muted_ = !muted_;
    apply();
}

void AudioOutput::changeVolume(int steps) {
    volume_ = std::clamp(volume_ + steps, 0, 10);
    muted_ = false;
    apply();
}

void AudioOutput::apply() {
    if (!open_) return;
    const int level = muted_ ? 0 : MIX_MAX_VOLUME * volume_ / 10;
    Mix_Volume(-1, level);
    Mix_Volume(kMusicChannel, level / 3); // music stays under the sounds
}

} // namespace paddock
