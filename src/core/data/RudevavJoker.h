#pragma once
// RudevavJoker: the joker rudevav's spin state for one game, as the catalogue and the
// joker-rudevav feature report it. A plain record; every member may be set.
//
//   auto joker = std::make_shared<RudevavJoker>(RudevavJoker::FromResponse(config.Joker.value()));
//   games.SetJokerRudevav(*joker);        // the game named by joker->Game gets it

#include <cstdint>
#include <string>

#include "core/base/RudevavConfig.h"

namespace core::data {

struct RudevavJoker {
    std::int32_t JokerCost = 0;
    std::int32_t SpinsForJoker = 0;
    std::int32_t RemainingSpins = 0;
    std::int32_t TotalSpins = 0;
    bool Expired = false;
    bool Activated = false;
    // The game's slug.
    std::string Game;

    static RudevavJoker FromResponse(const network::RudevavConfig::JokerData& data) {
        RudevavJoker joker;
        joker.RemainingSpins = data.RemainingSpins;
        joker.TotalSpins = data.TotalSpins;
        joker.Activated = data.Activated;
        joker.Expired = data.Expired;
        joker.Game = data.GameSlug;
        joker.JokerCost = data.Config.Cost;
        joker.SpinsForJoker = data.Config.Spins;
        return joker;
    }
};

}  // namespace core::data
