/*
 * Each constructor hands its own class's kPath and the same three flags to GenericRequest, and the
 * two calls with a body add their single integer field right there, so a constructed object is
 * complete.
 */
#include "features/calendars/communityevent/CommunityEventRequests.h"

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::calendars::CommunityEvent {

GetRequest::GetRequest() : GenericRequest(std::string(kPath), true, true, false) {}

ParticipateRequest::ParticipateRequest(std::int32_t payIn)
    : GenericRequest(std::string(kPath), true, true, false) {
    AddField("payIn", foundation::json::Value(payIn));
}

CollectRequest::CollectRequest(std::int32_t milestone)
    : GenericRequest(std::string(kPath), true, true, false) {
    AddField("milestone", foundation::json::Value(milestone));
}

}  // namespace features::calendars::CommunityEvent
