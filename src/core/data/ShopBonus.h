#pragma once
// ShopBonus: the client's state of one kind of the shop's recurring bonus (chips, jokers or
// spins), held by the user data. The booking time is kept on the server's clock, so a
// countdown compares it with DataManager::ServerTime.
//
//   bonus.Set(response.Bonus.Bonuses.Chips);
//   if (bonus.NextBookIn() <= std::chrono::seconds::zero()) { /* bookable now */ }
//
// The target game (TargetValue, the slug of the game a spins bonus is played in) is looked up
// in the game catalogue; an update without a target keeps the known one.
//
// Rules: main thread only.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/network/requests/user/DailyShopBonusResponse.h"
#include "foundation/UnixTime.h"

namespace core::data::Data {

class Game;

struct ShopBonus {
    std::string Slug;
    std::string TargetValue;
    std::int32_t Amount = 0;
    std::int64_t NextBookTime = 0;
    foundation::DateTime NextBookDate;  // server clock, local reading

    // NextBookDate minus the server time now; negative once bookable.
    std::chrono::seconds NextBookIn() const;
    // The catalogue's game of TargetValue (GamesManager::GetGame of the running data
    // manager); none for an empty target or without a data manager.
    std::shared_ptr<Data::Game> Game() const;

    // Copies Slug, NextBookTime and Amount, takes a non-empty target and books the next date
    // NextBook seconds after the server time now.
    void Set(const network::DailyShopBonusResponse::ShopBonusData& shopBonus);
};

}  // namespace core::data::Data
