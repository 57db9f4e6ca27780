#include "core/network/requests/games/RudevavScoreRequest.h"

#include <limits>

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

std::optional<foundation::DateTime> RudevavWinnerScore::WinDate() const {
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
