#include "core/network/requests/games/GamesRequest.h"

#include "core/data/GamesManager.h"
#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

GamesRequest::GamesRequest(platform::engine::Ref<data::GamesManager> games)
    : GenericRequest(ApiEndpoints::Games, true, true, false), _games(std::move(games)) {}

void GamesRequest::HandleResponse(GamesResponse& response) {
    if (auto* games = _games.Get()) {
        games->SetGames(response.GetAllGames);
    }
}

}  // namespace core::network
