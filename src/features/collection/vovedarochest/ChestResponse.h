#pragma once
// The task chest's wire records (namespace features::collection::VovedaroChest): the answer of
// every "treasurehunt/" call and the payload of the "unknown_user_treasureHunt" push.
//
//   auto answer = json::Read<ChestResponse>(object, "treasurehunt/tasks");
//   if (const auto* chest = answer.TreasureHuntChest()) feature.SetChest(*chest);
//
// Members are read under their names, ignoring case. Absent blocks stay none: an answer without
// its chest keeps the client's chest. A task record that fails to read is skipped; "minBet" null
// reads as none (0). Progress values are kept as sent; the model clamps them.
//
// Rules: plain values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::collection::VovedaroChest {

struct ChestResponse : core::network::BaseResponse {
    struct Options {
        std::int64_t Amount = 0;
        bool SingleWin = false;
        std::optional<std::string> GameSlug;
        std::optional<std::int32_t> MinBet;
        std::string Type;
        std::string SymbolName;
        static void Map(foundation::json::Mapper<Options>& m);
    };

    struct Task {
        std::int32_t Id = 0;
        std::string Type;
        double Progress = 0;
        std::int32_t State = 0;
        bool IsGoldenSlotUsable = false;
        std::optional<ChestResponse::Options> Options;
        static void Map(foundation::json::Mapper<Task>& m);
    };

    struct Chest {
        std::int32_t Id = 0;
        double Progress = 0;
        std::int32_t State = 0;
        std::int32_t IsUpgraded = 0;
        std::int64_t LockedUntil = 0;
        std::int64_t CanChangeTaskAfter = 0;
        std::vector<ChestResponse::Task> Tasks;
        static void Map(foundation::json::Mapper<Chest>& m);
    };

    struct UserObj {
        std::optional<ChestResponse::Chest> Chest;
        static void Map(foundation::json::Mapper<UserObj>& m);
    };

    struct ChestSequence {
        bool Finished = false;
        std::int32_t Step = 0;
        static void Map(foundation::json::Mapper<ChestSequence>& m);
    };

    struct JokerPrices {
        std::int32_t TaskReroll = 0;
        std::int32_t ChestClaim = 0;
        static void Map(foundation::json::Mapper<JokerPrices>& m);
    };

    struct UpgradePrice {
        double Price = 0;
        std::string CurrencySymbol;
        std::string Currency;
        std::string PriceFormat;
        std::optional<double> WasPrice;
        std::int32_t PriceCents = 0;
        static void Map(foundation::json::Mapper<UpgradePrice>& m);
    };

    struct UpgradeData {
        std::optional<UpgradePrice> Price;
        std::string ShopItem;
        static void Map(foundation::json::Mapper<UpgradeData>& m);
    };

    struct TreasureHuntData {
        std::optional<UserObj> User;
        std::optional<ChestResponse::ChestSequence> ChestSequence;
        std::optional<ChestResponse::JokerPrices> JokerPrices;
        std::vector<core::data::SerializedReward> Rewards;
        std::optional<UpgradeData> RealMoneyUpgrade;
        static void Map(foundation::json::Mapper<TreasureHuntData>& m);
    };

    std::optional<TreasureHuntData> TreasureHunt;
    std::optional<UserObj> User;

    // TreasureHunt.User.Chest, or null.
    const Chest* TreasureHuntChest() const;
    // The top-level User.Chest, or null.
    const Chest* TopLevelChest() const;

    static void Map(foundation::json::Mapper<ChestResponse>& m);
};

}  // namespace features::collection::VovedaroChest
