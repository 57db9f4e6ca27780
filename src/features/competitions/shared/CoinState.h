#pragma once
// CoinState: one coin (gem) on a competition track, from a game message's coin vector.

#include <cstdint>
#include <string>

namespace features::competitions::Competition2Shared {

struct CoinState {
    // The coin's position in the message's coin vector.
    std::int32_t Index = 0;
    // When the coin's current state ends, milliseconds since the Unix epoch.
    std::int64_t EndTime = 0;
    // The Index of the competitor the state refers to, as received.
    std::string UserIndex;

    friend bool operator==(const CoinState&, const CoinState&) = default;
};

}  // namespace features::competitions::Competition2Shared
