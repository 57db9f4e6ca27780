/*
 * Draws 64-bit numbers from a scripted source or, without one, from a generator first seeded by
 * the random device, and reduces them to ranges.
 */
#include "platform/engine/Random.h"

#include <random>

namespace platform::engine {
namespace {

struct State {
    std::mt19937_64 generator{std::random_device{}()};
    Random::Source source;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    GetState().generator.seed(seed);
}

void Random::SetSource(Source source) {
    GetState().source = std::move(source);
}

std::uint64_t Random::Next() {
    auto& state = GetState();
    return state.source ? state.source() : state.generator();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widening first keeps the subtraction from overflowing int. For Range(-3, 4) the span is 7,
    // and a draw of 10 gives -3 + 3 = 0.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

double Random::Value() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, still below 1.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double Random::Range(double minInclusive, double maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace platform::engine
