/*
 * Asks the backend for one game's recent winners and maps the JSON answer onto nested structs,
 * from the response through its game session to the list of scores. The constructor only fills in
 * the request body; the Map methods tell the mapper which key feeds which member.
 */
#include "core/network/requests/games/RudevavScoreRequest.h"

#include <limits>

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

std::optional<foundation::DateTime> RudevavWinnerScore::WinDate() const {
    // The range is tested on the 64-bit value before it is converted: 2147483647 still gives a
    // date, while a time in milliseconds such as 1700000000000 gives none.
    if (WinTimestamp < std::numeric_limits<std::int32_t>::min() ||
        WinTimestamp > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return foundation::UnixTime::ToDateTime(WinTimestamp);
}

RudevavScoreRequest::RudevavScoreRequest(const std::string& gameId)
    : GenericRequest(std::string(ApiEndpoints::RudevavScore), true, true, false) {
    AddField("gameId", foundation::json::Value(gameId));
}

}  // namespace core::network

namespace core::network {

void RudevavWinnerScore::Map(foundation::json::Mapper<RudevavWinnerScore>& m) {
    m.Field("UserName", &RudevavWinnerScore::UserName);
    // Key is needed where the JSON name differs from the member's, here and for the date below.
    m.Field("AvatarUrl", &RudevavWinnerScore::AvatarUrl).Key("userPic");
    m.Field("WinAmount", &RudevavWinnerScore::WinAmount);
    m.Field("WinTimestamp", &RudevavWinnerScore::WinTimestamp).Key("date");
}

void RudevavScoreResponse::RudevavInfoGameSession::Map(
    foundation::json::Mapper<RudevavInfoGameSession>& m) {
    m.Field("Scores", &RudevavInfoGameSession::Scores);
}

void RudevavScoreResponse::Map(foundation::json::Mapper<RudevavScoreResponse>& m) {
    m.Field("GameSession", &RudevavScoreResponse::GameSession);
}

}  // namespace core::network
