/*
 * Fills the request body in the constructor, so the object is ready to send once built. The
 * AddField calls run in the order the fields take in the body.
 */
#include "core/network/requests/games/OffersTriggerRequest.h"

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

OffersTriggerRequest::OffersTriggerRequest(const std::optional<std::string>& slug, bool globalDelay,
                                           const std::optional<std::string>& triggerZone,
                                           const std::optional<std::string>& triggerAction,
                                           const std::optional<std::string>& source)
    : GenericRequest(ApiEndpoints::OffersTrigger, true, true, false) {
    AddField("slug", slug);
    // Wrapped as a JSON value because it is a plain bool, present in every body, unlike the
    // optional texts around it.
    AddField("globalDelay", foundation::json::Value(globalDelay));
    AddField("triggerZone", triggerZone);
    AddField("triggerAction", triggerAction);
    AddField("source", source);
}

}  // namespace core::network
