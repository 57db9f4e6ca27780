#pragma once
// RudevavScoreRequest: "rudevav/score", the recent rudevav winners of one game, for the
// rudevav-info scene.
//
//   auto request = std::make_shared<RudevavScoreRequest>(game->Id());
//   request->Request([](const std::shared_ptr<RudevavScoreResponse>& r) {
//       for (const auto& score : r->GameSession.Scores) { score.WinDate(); }
//   });
//
// Switches: session yes, bad-connection resends yes, error popup no. No hook of its own.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "foundation/UnixTime.h"

namespace core::network {

struct RudevavWinnerScore {
    std::string UserName;
    std::string AvatarUrl;
    std::int64_t WinAmount = 0;
    // Unix seconds.
    std::int64_t WinTimestamp = 0;

    // The local date-time of WinTimestamp; none when it does not fit 32 bits.
    std::optional<foundation::DateTime> WinDate() const;

    static void Map(foundation::json::Mapper<RudevavWinnerScore>& m);
};

struct RudevavScoreResponse : BaseResponse {
    struct RudevavInfoGameSession {
        std::vector<RudevavWinnerScore> Scores;
        static void Map(foundation::json::Mapper<RudevavInfoGameSession>& m);
    };

    RudevavInfoGameSession GameSession;

    static void Map(foundation::json::Mapper<RudevavScoreResponse>& m);
};

class RudevavScoreRequest : public GenericRequest<RudevavScoreResponse> {
public:
    explicit RudevavScoreRequest(const std::string& gameId);
};

}  // namespace core::network
