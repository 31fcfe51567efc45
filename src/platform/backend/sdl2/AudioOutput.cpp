// Mixer set-up, clips and music.
#include "platform/backend/sdl2/AudioOutput.h"

#include "platform/Engine.h"
#include "platform/backend/sdl2/SoundSynth.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace paddock {
namespace {

// Opens the mixer, then on each update applies the volume, plays the clips added to the game's
// played list since the last update and changes the music when the active scene changes. Sounds
// are synthesised on first use and cached until destruction.
constexpr int kMusicChannel = 0;

} // namespace

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(kSoundRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    // Keeps channel 0 out of the free channels that Mix_PlayChannel(-1) picks from, so a clip
    // cannot cut off the music.
    Mix_ReserveChannels(1); // the music's
    open_ = true;
}

AudioOutput::~AudioOutput() {
    if (!open_) return;
    // Playback stops before the chunks it reads from are freed.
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
    // A failed load is cached as null too, so it is not tried again.
    chunks_[id] = c;
    return c;
}

void AudioOutput::update(Engine& engine) {
    apply(engine.settings().volume(), engine.settings().mute());
    const auto& played = engine.audio().played();
    // A shorter list means it was restarted, so counting begins again from its first entry.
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
    // Moves on even without a device, so the count keeps up with the list.
    played_ = played.size();
}

void AudioOutput::apply(int volume, bool muted) {
    if (!open_ || (volume == volume_ && muted == muted_)) return;
    volume_ = volume;
    muted_ = muted;
    const int level = muted ? 0 : MIX_MAX_VOLUME * volume / 100;
    // Sets the music channel too, so the music's own level must come after: at volume 50 the clips
    // get 64 and the music 21.
    Mix_Volume(-1, level);
    Mix_Volume(kMusicChannel, level / 3); // music stays under the sounds
}

} // namespace paddock
