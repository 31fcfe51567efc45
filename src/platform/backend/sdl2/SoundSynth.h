// Every sound the game plays is synthesised here, by name: short clips for the one-shot sounds the
// scenes name (chimes for tasks and wins, a falling phrase for a failure, clicks, splashes, munching,
// a whinny; any other name a steady blip of its own pitch) and a gentle music loop for each scene.
// Samples are mono 16-bit at kRate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace paddock {

inline constexpr int kSoundRate = 22050;

std::vector<std::int16_t> synthClip(const std::string& name);
std::vector<std::int16_t> synthMusic(const std::string& scene);
// The samples as a WAV file in memory, for the mixer to load.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples);

} // namespace paddock
