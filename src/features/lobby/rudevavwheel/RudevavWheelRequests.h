#pragma once
// The rudevav wheel's requests (namespace features::lobby::RudevavWheel). Both carry the
// session, are resent on a bad connection and show no error to the player.
//
//   "rudevav-wheel/init"     {}                  -> {"Rudevavv2": <wheel data> | null}
//   "rudevav-wheel/collect"  {"gameId": "g-1"}   -> plain answer
//
// The init answer's own hook hands "Rudevavv2" to the running feature's HandleResponse, so the
// start-up call needs no callbacks.
//
// Rules: main thread only; one call per object.

#include <optional>
#include <string>
#include <string_view>

#include "core/network/requests/games/RudevavWheelResponseData.h"
#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::RudevavWheel {

struct WheelInitResponseResponse : core::network::BaseResponse {
    std::optional<core::network::RudevavWheelResponseData> Rudevavv2;

    static void Map(foundation::json::Mapper<WheelInitResponseResponse>& m);
};

class WheelInitRequest : public core::network::GenericRequest<WheelInitResponseResponse> {
public:
    static constexpr std::string_view RudevavWheelInit = "rudevav-wheel/init";
    WheelInitRequest();

protected:
    void HandleResponse(WheelInitResponseResponse& response) override;
};

class CollectRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view RudevavWheelCollect = "rudevav-wheel/collect";
    explicit CollectRequest(const std::string& gameId);
};

}  // namespace features::lobby::RudevavWheel
