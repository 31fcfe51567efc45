// Oscillators, envelopes and the little phrases made of them.
#include "platform/backend/sdl2/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace paddock {
namespace {

// Clips and music are built the same way: a Track starts as silence, note() mixes tones into its
// float samples, and done() turns them into 16-bit values. synthClip picks a phrase by searching
// the lower-cased name for known words, and falls back to a blip whose pitch comes from the name's
// hash. synthMusic writes a bass and an arpeggio in a key taken from the scene's hash. wavFile
// then wraps a finished sample list in a header. No state is kept between calls, so a name gives
// the same samples again within a run.
constexpr float kTwoPi = 6.2831853f;

class Track {
public:
    // The length is fixed here; note() drops whatever would run past it.
    explicit Track(float seconds) : samples_(static_cast<std::size_t>(seconds * kSoundRate), 0.0f) {}

    // A note: `shape` 0 sine, 1 triangle, 2 noise; frequency glides from f0 to f1; attack-decay envelope.
    void note(float start, float length, float f0, float f1, float volume, int shape = 0, float vibrato = 0) {
        // The phase is summed sample by sample instead of computed as frequency times time, so a
        // glide or vibrato bends the pitch without jumps in the wave.
        float phase = 0;
        // The seed is the same for each note, so noise notes of equal length are identical. Noise
        // ignores the frequencies.
        std::uint32_t noise = 12345;
        const auto first = static_cast<std::size_t>(start * kSoundRate);
        const auto count = static_cast<std::size_t>(length * kSoundRate);
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / kSoundRate;
            // k runs from 0 to just under 1, which keeps the base of the pow below positive. A
            // length of zero gives a count of 0, so the division is not reached.
            const float k = t / length;
            const float f = (f0 + (f1 - f0) * k) * (1 + vibrato * std::sin(kTwoPi * 6 * t));
            phase += kTwoPi * f / kSoundRate;
            float v = 0;
            if (shape == 0) v = std::sin(phase);
            // The inner term is the distance to the nearest whole cycle, 0 to 0.5, stretched to
            // -1..1: phase 0 gives -1, half a cycle gives 1.
            if (shape == 1) v = 2 * std::abs(2 * (phase / kTwoPi - std::floor(phase / kTwoPi + 0.5f))) - 1;
            if (shape == 2) {
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits divided by 2^23 give 0..2, shifted to -1..1.
                v = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
            }
            // An 8 ms ramp up from zero avoids a click at the start, and the power curve falls
            // back to nearly zero by the end.
            const float envelope = std::min(1.0f, t / 0.008f) * std::pow(1 - k, 1.6f);
            // Added, not assigned, so overlapping notes sound together.
            samples_[first + i] += v * envelope * volume;
        }
    }
    std::vector<std::int16_t> done() const {
        std::vector<std::int16_t> out(samples_.size());
        std::transform(samples_.begin(), samples_.end(), out.begin(), [](float v) {
            // Summed notes can pass 1, so they are clamped before the cast; full scale is 30000,
            // within the 16-bit range.
            return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 30000));
        });
        return out;
    }

private:
    std::vector<float> samples_;
};

// Twelve steps double the frequency: 69 is 440 Hz, 81 is 880 Hz.
float midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

bool has(const std::string& s, const char* word) {
    return s.find(word) != std::string::npos;
}

} // namespace

// Words match anywhere in the name and the first matching group wins, so the order of the tests
// matters: "TaskComplete" gets the win phrase, not the task chime.
std::vector<std::int16_t> synthClip(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (has(n, "win") || has(n, "success") || has(n, "complete")) {
        Track t(1.4f);
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            t.note(0.12f * static_cast<float>(i), 0.9f - 0.1f * static_cast<float>(i), midi(notes[i]),
                   midi(notes[i]), 0.35f, 1);
        return t.done();
    }
    if (has(n, "fail") || has(n, "lose") || has(n, "loose") || has(n, "over")) {
        Track t(1.3f);
        const int notes[] = {67, 63, 60};
        for (int i = 0; i < 3; ++i)
            t.note(0.25f * static_cast<float>(i), 0.6f, midi(notes[i]), midi(notes[i]) * 0.98f, 0.35f, 1);
        return t.done();
    }
    if (has(n, "task") || has(n, "coin") || has(n, "reward") || has(n, "checkpoint")) {
        Track t(0.7f);
        t.note(0, 0.35f, midi(83), midi(83), 0.35f);
        t.note(0.09f, 0.55f, midi(88), midi(88), 0.35f);
        return t.done();
    }
    if (has(n, "click") || has(n, "button") || has(n, "tap")) {
        Track t(0.08f);
        t.note(0, 0.06f, 1800, 900, 0.4f);
        return t.done();
    }
    if (has(n, "drink") || has(n, "water") || has(n, "splash")) {
        Track t(0.9f);
        for (int i = 0; i < 6; ++i)
            t.note(0.13f * static_cast<float>(i), 0.12f, 500.0f + 90.0f * static_cast<float>(i % 3), 1100,
                   0.3f);
        return t.done();
    }
    if (has(n, "eat") || has(n, "munch") || has(n, "food") || has(n, "hay")) {
        Track t(0.8f);
        for (int i = 0; i < 4; ++i)
            t.note(0.18f * static_cast<float>(i), 0.1f, 200, 200, 0.35f, 2);
        return t.done();
    }
    if (has(n, "horse") || has(n, "neigh") || has(n, "whinny")) {
        Track t(1.1f);
        // Both voices fall together at a ratio of 3 to 2, with the same vibrato, so they are heard
        // as one call.
        t.note(0, 1.0f, 900, 500, 0.3f, 1, 0.06f);
        t.note(0, 1.0f, 1350, 750, 0.12f, 0, 0.06f);
        return t.done();
    }
    const std::size_t h = std::hash<std::string>{}(n);
    Track t(0.35f);
    // Notes 64 to 83, about 330 to 988 Hz.
    const float f = midi(64 + static_cast<int>(h % 20));
    t.note(0, 0.3f, f, f * 1.2f, 0.3f, 1);
    return t.done();
}

std::vector<std::int16_t> synthMusic(const std::string& scene) {
    // Four bars of a I-V-vi-IV arpeggio over a soft bass, in a key of the scene's own.
    const int key = 55 + static_cast<int>(std::hash<std::string>{}(scene) % 7);
    constexpr float kBeat = 0.3f;
    // 9.6 seconds, which is four bars of eight 0.3 second steps. The last arpeggio note is longer
    // than its step, so its tail is cut at the end.
    Track t(16 * 4 * kBeat / 2);
    const int chords[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}};
    for (int bar = 0; bar < 4; ++bar) {
        const float start = static_cast<float>(bar) * 8 * kBeat;
        t.note(start, 8 * kBeat, midi(key - 12 + chords[bar][0]), midi(key - 12 + chords[bar][0]), 0.12f);
        for (int step = 0; step < 8; ++step) {
            // The three chord notes repeat, and the last two steps rise an octave: key 55 in the
            // first bar plays 55 59 62 55 59 62 67 71.
            const int note = key + chords[bar][step % 3] + (step >= 6 ? 12 : 0);
            t.note(start + static_cast<float>(step) * kBeat, kBeat * 1.8f, midi(note), midi(note), 0.07f, 1);
        }
    }
    return t.done();
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    // Bytes are pushed lowest first by shifting, so the file is little-endian on any host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* s) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Counts what follows this field: 100 samples are 200 bytes, so 236 is written and the file is
    // 244 bytes long.
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSoundRate);
    u32(kSoundRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(bytes);
    for (std::int16_t s : samples)
        u16(static_cast<std::uint16_t>(s));
    return out;
}

} // namespace paddock
