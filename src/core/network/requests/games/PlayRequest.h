#pragma once
// PlayRequest: "play", a game session for one game: the page address with its token, the
// game's rudevavs for this session and the bets the bet-select popup offers.
//
//   auto play = std::make_shared<PlayRequest>(game->Id(), 500);  // "minBet"/"defaultBet" 500
//   play->Request([](const std::shared_ptr<PlayResponse>& r) { r->GameSession->Url; }, onError);
//
// Body: "gameId", and "minBet" and "defaultBet" (both the given bet) only for a bet above 0;
// otherwise the backend picks the bet. The answer's page address gets the sound and music
// switches of the app's global mute; an answer without "gameSession" fails the call ("Error
// while finalizing response"). The caller applies the session to the catalogue
// (GamesManager::CreateGameSession does).
//
// Switches: session yes, bad-connection resends yes, error popup no.
//
// Rules: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/RudevavConfig.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

struct PlayResponse : BaseResponse {
    struct PlaySessionData {
        std::string Token;
        std::string GameId;
        std::string MinBet;
        std::string Url;
        std::vector<RudevavConfig> Rudevavs;
        std::vector<std::int64_t> SuggestedBetSizes;

        // --- Derived, never read from JSON
        bool HasClubRudevav() const;
        // The first rudevav of type "club-rudevav", or nullptr.
        const RudevavConfig* GetClubRudevav() const;
        // Only the first rudevav counts.
        bool HasJokerRudevav() const;
        bool HasSuggestedBetSizes() const { return !SuggestedBetSizes.empty(); }

        static void Map(foundation::json::Mapper<PlaySessionData>& m);
    };

    std::shared_ptr<PlaySessionData> GameSession;

    static void Map(foundation::json::Mapper<PlayResponse>& m);
};

class PlayRequest : public GenericRequest<PlayResponse> {
public:
    PlayRequest(const std::string& gameId, std::int64_t defaultBet);

    // The page address with the switches: "&" when it already has a query, else "?".
    static std::string WithSoundSwitches(const std::string& url, bool muted);

protected:
    std::shared_ptr<PlayResponse> FinalizeResponse(std::shared_ptr<PlayResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
};

}  // namespace core::network
