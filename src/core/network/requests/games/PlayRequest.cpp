/*
 * Opens a game session and prepares its answer for the game page. The constructor writes the body,
 * the Map functions describe the answer, and FinalizeResponse either rejects it or rewrites the
 * page address in place. The rudevav helpers read the mapped list at each call and cache nothing.
 */
#include "core/network/requests/games/PlayRequest.h"

#include <algorithm>

#include "core/config/AudioManager.h"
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

// The pointer refers into Rudevavs, so it must not outlive this session data or a change to that
// list.
const RudevavConfig* PlayResponse::PlaySessionData::GetClubRudevav() const {
    auto it = std::find_if(Rudevavs.begin(), Rudevavs.end(), IsClubRudevav);
    return it == Rudevavs.end() ? nullptr : &*it;
}

bool PlayResponse::PlaySessionData::HasJokerRudevav() const {
    // The empty test must come first, as front() on an empty vector is undefined.
    return !Rudevavs.empty() && Rudevavs.front().Type == "joker";
}

PlayRequest::PlayRequest(const std::string& gameId, std::int64_t defaultBet)
    : GenericRequest(std::string(ApiEndpoints::Play), true, true, false) {
    AddField("gameId", json::Value(gameId));
    // For 0 or a negative bet both fields stay out of the body.
    if (defaultBet > 0) {
        AddField("minBet", json::Value(defaultBet));
        AddField("defaultBet", json::Value(defaultBet));
    }
}

// Muted, "page?a=1#top" becomes "page?a=1&sound=0&music=0#top". The "?" is sought only before the
// "#", so one inside the fragment does not count as a query.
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
    // Must precede the dereference below; the null result is what fails the call.
    if (!response->GameSession) {
        return nullptr;
    }
    // The mute state is read when the answer is finalized, not when the request is built.
    response->GameSession->Url =
        WithSoundSwitches(response->GameSession->Url, app::AudioManager::Instance().Muted());
    return response;
}

}  // namespace core::network

namespace core::network {

void PlayResponse::PlaySessionData::Map(foundation::json::Mapper<PlaySessionData>& m) {
    m.Field("Token", &PlaySessionData::Token);
    m.Field("GameId", &PlaySessionData::GameId);
    m.Field("MinBet", &PlaySessionData::MinBet);
    m.Field("Url", &PlaySessionData::Url);
    m.Field("Rudevavs", &PlaySessionData::Rudevavs);
    m.Field("SuggestedBetSizes", &PlaySessionData::SuggestedBetSizes);
}

void PlayResponse::Map(foundation::json::Mapper<PlayResponse>& m) {
    m.Field("GameSession", &PlayResponse::GameSession);
}

}  // namespace core::network
