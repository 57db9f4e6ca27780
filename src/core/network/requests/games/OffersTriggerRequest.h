#pragma once
// OffersTriggerRequest: "offers/trigger", tells the backend where the player is and what just
// happened (a zone and an action), or asks for one offer by its slug. An offer the backend
// decides to show arrives over the main socket; the answer itself carries nothing.
//
//   std::make_shared<OffersTriggerRequest>(std::nullopt, true, "lobby", "open", std::nullopt)
//       ->Request();
//
// Body: "slug", "globalDelay" (a JSON boolean), "triggerZone", "triggerAction", "source", in
// this order; a text that is none is left out.
//
// Switches: session yes, bad-connection resends yes, error popup no. No hook of its own.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class OffersTriggerRequest : public GenericRequest<EmptyResponse> {
public:
    OffersTriggerRequest(const std::optional<std::string>& slug, bool globalDelay,
                         const std::optional<std::string>& triggerZone,
                         const std::optional<std::string>& triggerAction,
                         const std::optional<std::string>& source);
};

}  // namespace core::network
