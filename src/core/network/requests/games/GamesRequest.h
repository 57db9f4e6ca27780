#pragma once
// GamesRequest: "games/getAllGames", the catalogue of every slot game. The caller hands the
// answer's games to the game catalogue (GamesManager::GetAllGamesOnStartUpAsync does).
//
//   auto request = std::make_shared<GamesRequest>();
//   auto response = co_await request->RequestAsync();          // null on failure
//
// Switches: session yes, bad-connection resends yes, error popup no.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/RudevavConfig.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

struct GamesResponse : BaseResponse {
    // One slot game of the catalogue, kept whole by Data::Game.
    struct GameListGame {
        struct SettingsConfig {
            std::string Slug;
            std::int64_t MinBet = 0;
            std::int64_t MinBetMultiplier = 0;
            std::int64_t MaxBetMultiplier = 0;
            static void Map(foundation::json::Mapper<SettingsConfig>& m);
        };

        std::string Id;
        std::string Status;
        std::string Slug;
        std::string Title;
        std::string Type;
        std::string SubType;
        std::int32_t UnlockLevel = 0;
        bool DisableGoldenSlot = false;
        bool DisableBetSizeLayer = false;
        std::int32_t UnlockGroup = 0;
        // "w:h" of the game page.
        std::string MobileRatio;
        std::string Publisher;
        std::vector<std::string> Categories;
        bool CanHaveGameModes = false;
        std::string MobileIntegrationType;
        bool MobileMultilingual = false;
        std::vector<RudevavConfig> Rudevavs;
        bool IsGoldenSlot = false;
        std::vector<std::string> Modes;
        std::optional<SettingsConfig> Settings;

        static void Map(foundation::json::Mapper<GameListGame>& m);
    };

    std::vector<GameListGame> GetAllGames;

    static void Map(foundation::json::Mapper<GamesResponse>& m);
};

class GamesRequest : public GenericRequest<GamesResponse> {
public:
    GamesRequest();
};

}  // namespace core::network
