#include "platform/core/Random.h"

#include <algorithm>
#include <limits>

namespace Morvane::Platform {

// The engine is splitmix64 (Steele, Lea and Flood, 2014): a 64-bit counter stepped by the golden-ratio
// constant and passed through a fixed mixer. It is tiny, has no bad seeds, and gives the same sequence
// for a seed on every machine and compiler.
namespace {
constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ull;
} // namespace

Random::Random(std::uint64_t seed) : seed_(seed), state_(seed) {}

std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += Golden);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely: drop the top sliver that would favour small remainders.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t r = Next();
    while (r >= limit)
        r = Next();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    constexpr float top = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(Next() >> 40) / top;
}

float Random::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Random& Random::General() {
    static Random general(EntropySeed());
    return general;
}

void Random::SeedGeneral(std::uint64_t seed) {
    General() = Random(seed);
}

std::uint64_t Random::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace Morvane::Platform
