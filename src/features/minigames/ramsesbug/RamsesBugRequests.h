#pragma once
// The wall event's calls (namespace features::minigames::RamsesBug). All carry the session,
// are resent on a bad connection and show no error to the player.
//
//   "thewall/data"          {}                        -> DataResponse (applied by its hook)
//   "thewall/play"          {"positions"}             -> PlayResponse
//   "thewall/playRiskMode"  {"positions"}             -> PlayResponse
//   "thewall/setRiskBet"    {"betStep", "betAmount"}  -> SetRiskBetResponse (sets the risk
//                                                        prizes by its hook)
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/ramsesbug/RamsesBugData.h"

namespace features::minigames::RamsesBug {

struct ApiEndpoints {
    static constexpr std::string_view Data = "thewall/data";
    static constexpr std::string_view Play = "thewall/play";
    static constexpr std::string_view PlayRisk = "thewall/playRiskMode";
    static constexpr std::string_view SetRiskBet = "thewall/setRiskBet";
};

class DataRequest : public core::network::GenericRequest<DataResponse> {
public:
    DataRequest();

protected:
    void HandleResponse(DataResponse& response) override;
};

class PlayNormalRequest : public core::network::GenericRequest<PlayResponse> {
public:
    explicit PlayNormalRequest(const std::vector<int>& positions);
};

class PlayRiskRequest : public core::network::GenericRequest<PlayResponse> {
public:
    explicit PlayRiskRequest(const std::vector<int>& positions);
};

class SetRiskBetRequest : public core::network::GenericRequest<SetRiskBetResponse> {
public:
    SetRiskBetRequest(int betStep, std::int64_t betAmount);

protected:
    void HandleResponse(SetRiskBetResponse& response) override;
};

}  // namespace features::minigames::RamsesBug
