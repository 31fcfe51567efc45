// The one seeded random source of a run. Its own uniform mapping keeps runs identical across standard
// libraries, so a run with the same scene, input and seed is the same run everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace paddock {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // Uniform in [min, max] for floats, [min, max) for ints, as the game's random range calls expect.
    float range(float min, float max) {
        const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
        return static_cast<float>(min + (max - min) * unit);
    }
    int range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace paddock
