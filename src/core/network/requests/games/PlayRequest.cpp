#include "core/network/requests/games/PlayRequest.h"

#include <algorithm>

#include "core/app/AudioManager.h"
#include "core/data/GamesManager.h"
#include "core/data/Rudevav.h"
#include "core/network/transport/ApiEndpoints.h"

namespace core::network {
namespace {

namespace json = foundation::json;

bool IsClubRudevav(const RudevavConfig& config) {
    return config.Type == "club-rudevav";
}

}  // namespace

bool PlayResponse::PlaySessionData::HasClubRudevav() const {
    return GetClubRudevav() != nullptr;
}

const RudevavConfig* PlayResponse::PlaySessionData::GetClubRudevav() const {
    auto it = std::find_if(Rudevavs.begin(), Rudevavs.end(), IsClubRudevav);
    return it == Rudevavs.end() ? nullptr : &*it;
}

bool PlayResponse::PlaySessionData::HasJokerRudevav() const {
    return !Rudevavs.empty() && Rudevavs.front().Type == "joker";
}

std::shared_ptr<data::Data::Rudevav> PlayResponse::PlaySessionData::FirstRudevav() const {
    if (Rudevavs.empty()) {
        return nullptr;
    }
    return std::make_shared<data::Data::Rudevav>(Rudevavs.front());
}

PlayRequest::PlayRequest(platform::engine::Ref<data::GamesManager> games, std::string gameId,
                         std::int64_t defaultBet)
    : GenericRequest(std::string(ApiEndpoints::Play), true, true, false),
      _games(std::move(games)),
      _gameId(std::move(gameId)) {
    AddField("gameId", json::Value(_gameId));
    if (defaultBet > 0) {
        AddField("minBet", json::Value(defaultBet));
        AddField("defaultBet", json::Value(defaultBet));
    }
}

std::string PlayRequest::WithSoundSwitches(const std::string& url, bool muted) {
    const char* flag = muted ? "0" : "1";
    // A fragment stays at the end, after the query.
    const auto hash = url.find('#');
    const std::string base = url.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? "" : url.substr(hash);
    const char* separator = base.find('?') == std::string::npos ? "?" : "&";
    return base + separator + "sound=" + flag + "&music=" + flag + fragment;
}

std::shared_ptr<PlayResponse> PlayRequest::FinalizeResponse(std::shared_ptr<PlayResponse> response,
                                                            const json::Value&,
                                                            const std::string&) {
    if (!response->GameSession) {
        return nullptr;
    }
    response->GameSession->Url =
        WithSoundSwitches(response->GameSession->Url, app::AudioManager::Instance().Muted());
    return response;
}

void PlayRequest::HandleResponse(PlayResponse& response) {
    auto* games = _games.Get();
    if (!games) {
        return;
    }
    auto game = games->GetGameById(_gameId);
    if (!game) {
        return;
    }
    game->Rudevavs().clear();
    games->SetBetSize(0);
    for (const auto& config : response.GameSession->Rudevavs) {
        game->Rudevavs().push_back(std::make_shared<data::Data::Rudevav>(config));
    }
}

}  // namespace core::network
