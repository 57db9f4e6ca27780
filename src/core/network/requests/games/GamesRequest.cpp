/*
 * Builds the catalogue request and describes how its answer is read from JSON. The mapping follows
 * the nesting of the types: the response holds the list of games, and a game may hold one settings
 * block. Each of these types has its own static Map, which pairs a field name with the member that
 * receives it.
 */
#include "core/network/requests/games/GamesRequest.h"

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

GamesRequest::GamesRequest() : GenericRequest(ApiEndpoints::Games, true, true, false) {}

}  // namespace core::network

namespace core::network {

// The quoted names belong to the exchange with the backend, so renaming a member here must leave
// its string as it is.
void GamesResponse::GameListGame::SettingsConfig::Map(foundation::json::Mapper<SettingsConfig>& m) {
    m.Field("Slug", &SettingsConfig::Slug);
    m.Field("MinBet", &SettingsConfig::MinBet);
    m.Field("MinBetMultiplier", &SettingsConfig::MinBetMultiplier);
    m.Field("MaxBetMultiplier", &SettingsConfig::MaxBetMultiplier);
}

// A member added to GameListGame is not read until it gets a line here.
void GamesResponse::GameListGame::Map(foundation::json::Mapper<GameListGame>& m) {
    m.Field("Id", &GameListGame::Id);
    m.Field("Status", &GameListGame::Status);
    m.Field("Slug", &GameListGame::Slug);
    m.Field("Title", &GameListGame::Title);
    m.Field("Type", &GameListGame::Type);
    m.Field("SubType", &GameListGame::SubType);
    m.Field("UnlockLevel", &GameListGame::UnlockLevel);
    m.Field("DisableGoldenSlot", &GameListGame::DisableGoldenSlot);
    m.Field("DisableBetSizeLayer", &GameListGame::DisableBetSizeLayer);
    m.Field("UnlockGroup", &GameListGame::UnlockGroup);
    m.Field("MobileRatio", &GameListGame::MobileRatio);
    m.Field("Publisher", &GameListGame::Publisher);
    m.Field("Categories", &GameListGame::Categories);
    m.Field("CanHaveGameModes", &GameListGame::CanHaveGameModes);
    m.Field("MobileIntegrationType", &GameListGame::MobileIntegrationType);
    m.Field("MobileMultilingual", &GameListGame::MobileMultilingual);
    m.Field("Rudevavs", &GameListGame::Rudevavs);
    m.Field("IsGoldenSlot", &GameListGame::IsGoldenSlot);
    m.Field("Modes", &GameListGame::Modes);
    // Optional, so a game with no settings stays distinct from one whose bets are all 0.
    m.Field("Settings", &GameListGame::Settings);
}

void GamesResponse::Map(foundation::json::Mapper<GamesResponse>& m) {
    m.Field("GetAllGames", &GamesResponse::GetAllGames);
}

}  // namespace core::network
