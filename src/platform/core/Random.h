#pragma once

#include <cstdint>
#include <random>

namespace Morvane::Platform {

// The one seedable random source. Draws are reproducible for a seed on every machine:
// they use only the raw engine output, never the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform float in [min, max] (inclusive, as game code expects of a float range).
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value();
    std::uint64_t Seed() const { return seed_; }

    // The general generator for draws outside a board; seeded once from entropy at start-up,
    // or from a fixed seed by tests and the robot.
    static Random& General();
    static void SeedGeneral(std::uint64_t seed);
    // The only place that reads entropy.
    static std::uint64_t EntropySeed();

private:
    std::uint64_t Next();
    std::uint64_t seed_;
    std::uint64_t state_;
};

} // namespace Morvane::Platform
