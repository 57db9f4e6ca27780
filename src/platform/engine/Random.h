#pragma once
// Random: the engine's random source. Tests make it deterministic with Seed, or replace it
// with a scripted source.
//
//   int i = Random::Range(0, 10);     // 0..9
//   double v = Random::Value();       // [0, 1)
//
// Rules: main thread only.

#include <cstdint>
#include <functional>

namespace platform::engine {

class Random {
public:
    using Source = std::function<std::uint64_t()>;

    static void Seed(std::uint64_t seed);
    // Replaces the generator; an empty source restores the seeded generator.
    static void SetSource(Source source);

    static std::uint64_t Next();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static double Range(double minInclusive, double maxInclusive);
    static double Value();
};

}  // namespace platform::engine
