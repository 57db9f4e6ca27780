#pragma once
// CollectBailoutRequest: "bailout2/collect", no body (namespace features::shop::Bailout).
// Carries the session, is resent on a bad connection, shows no error. An accepted answer
// reloads the session data (a heartbeat without force) through the feature's reloadSession
// hook, so the wallet shows the granted chips.
//
//   auto answer = co_await std::make_shared<CollectBailoutRequest>()->RequestAsync();
//
// Rules: main thread only; one call per object.

#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::shop::Bailout {

struct CollectBailoutResponse : core::network::BaseResponse {
    static void Map(foundation::json::Mapper<CollectBailoutResponse>&);
};

class CollectBailoutRequest : public core::network::GenericRequest<CollectBailoutResponse> {
public:
    static constexpr std::string_view Path = "bailout2/collect";

    CollectBailoutRequest() : GenericRequest(std::string(Path), true, true, false) {}

protected:
    void HandleResponse(CollectBailoutResponse& response) override;
};

}  // namespace features::shop::Bailout
