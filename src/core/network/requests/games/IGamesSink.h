#pragma once
// IGamesSink: what the main socket's round pushes tell the game catalogue. The catalogue
// implements it: rudevav amounts by slug, the win of a round (raised to the game being
// played) and the bet of a round.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

namespace core::network {

class IGamesSink {
public:
    virtual ~IGamesSink() = default;

    virtual void SetRudevavAmount(const std::string& rudevavSlug, std::int64_t newAmount) = 0;
    virtual void GameWinReceived(std::int64_t winAmount) = 0;
    virtual void SetBetSize(std::int64_t betSize) = 0;
};

}  // namespace core::network
