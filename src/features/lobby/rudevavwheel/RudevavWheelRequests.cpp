/*
 * Defines the init and collect calls of the wheel and the mapping of the init answer.
 */
#include "features/lobby/rudevavwheel/RudevavWheelRequests.h"

#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "foundation/json/JsonValue.h"

namespace features::lobby::RudevavWheel {

WheelInitRequest::WheelInitRequest()
    : GenericRequest(std::string(RudevavWheelInit), true, true, false) {}

void WheelInitRequest::HandleResponse(WheelInitResponseResponse& response) {
    // The feature may be gone when the answer arrives. A null wheel is passed on as well, since
    // the feature's HandleResponse sorts it out.
    if (auto* feature = Feature::Instance()) {
        feature->HandleResponse(response.Rudevavv2);
    }
}

CollectRequest::CollectRequest(const std::string& gameId)
    : GenericRequest(std::string(RudevavWheelCollect), true, true, false) {
    // The scene passes the catalogue game's id here, not the slug from the wheel data.
    AddField("gameId", foundation::json::Value(gameId));
}

}  // namespace features::lobby::RudevavWheel

namespace features::lobby::RudevavWheel {

void WheelInitResponseResponse::Map(foundation::json::Mapper<WheelInitResponseResponse>& m) {
    m.Field("Rudevavv2", &WheelInitResponseResponse::Rudevavv2);
}

}  // namespace features::lobby::RudevavWheel
