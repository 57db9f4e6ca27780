#pragma once
// RudevavConfig: one rudevav of a game as the catalogue ("games/getAllGames") and the game
// session ("play") send it. The game catalogue wraps it as Data::Rudevav.
//
//   {"active": true, "slug": "mega-1", "type": "internal", "style": "mega-rudevav",
//    "amount": 1250000, "minBetAmount": 500, "joker": {"total_spins": 20, ...}}
//
// "type" is "internal", "joker", "club-rudevav" or "jumbo"; for "internal" the "style" tells
// "highroller" and "mega-rudevav" apart. Descriptive texts pass through unchanged.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct RudevavConfig {
    // The spin state that the joker and the jumbo rudevav share.
    struct RudevavExtraData {
        std::int32_t TotalSpins = 0;
        std::int32_t RemainingSpins = 0;
        bool Activated = false;
        bool Expired = false;
        std::string GameSlug;

        template <class T>
        static void MapExtraData(foundation::json::Mapper<T>& m) {
            m.Field("TotalSpins", static_cast<std::int32_t T::*>(&T::TotalSpins))
                .Key("total_spins");
            m.Field("RemainingSpins", static_cast<std::int32_t T::*>(&T::RemainingSpins))
                .Key("remaining_spins");
            m.Field("Activated", static_cast<bool T::*>(&T::Activated));
            m.Field("Expired", static_cast<bool T::*>(&T::Expired));
            m.Field("GameSlug", static_cast<std::string T::*>(&T::GameSlug)).Key("game");
        }
    };

    struct JokerDataConfig {
        std::int32_t Spins = 0;
        std::int32_t Cost = 0;
        static void Map(foundation::json::Mapper<JokerDataConfig>& m);
    };

    struct JokerData : RudevavExtraData {
        JokerDataConfig Config;
        static void Map(foundation::json::Mapper<JokerData>& m);
    };

    struct ShopItem {
        std::string Slug;
        double Price = 0;
        std::string PriceFormat;
        std::string Currency;
        std::string CurrencyIso;
        // The price point of the store product.
        std::int32_t MobileUsdPrice = 0;
        static void Map(foundation::json::Mapper<ShopItem>& m);
    };

    struct JumboConfig {
        std::int32_t Spins = 0;
        // None in a socket push: the record keeps the shop item it had.
        std::optional<RudevavConfig::ShopItem> ShopItem;
        static void Map(foundation::json::Mapper<JumboConfig>& m);
    };

    struct JumboData : RudevavExtraData {
        // None in a socket push without "config": the record keeps the config it had.
        std::optional<JumboConfig> Config;
        static void Map(foundation::json::Mapper<JumboData>& m);
    };

    struct AmountDataConfig {
        std::string Type;
        std::string Unit;
        std::int64_t Amount = 0;
        static void Map(foundation::json::Mapper<AmountDataConfig>& m);
    };

    bool Active = false;
    std::string Currency;
    std::string Style;
    std::string Slug;
    std::string Type;
    std::int64_t Amount = 0;
    std::int64_t MinBetAmount = 0;
    std::int32_t MinUserLevel = 0;
    std::int32_t LobbyIncrement = 0;
    std::string Game;
    float Progress = 0;
    std::optional<JokerData> Joker;
    std::optional<JumboData> Jumbo;
    std::optional<AmountDataConfig> AmountData;

    static void Map(foundation::json::Mapper<RudevavConfig>& m);
};

}  // namespace core::network
