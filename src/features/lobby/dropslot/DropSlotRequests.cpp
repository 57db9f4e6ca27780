/*
 * Builds the three drop slot calls: each constructor hands its path and the same three flags to
 * GenericRequest, and the collect call adds the drop's id as a body field.
 */
#include "features/lobby/dropslot/DropSlotRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::lobby::DropSlot {

GetAllRequest::GetAllRequest()
    : GenericRequest(std::string(APIEndPoints::GetAll), true, true, false) {}

GetCollectablesRequest::GetCollectablesRequest()
    : GenericRequest(std::string(APIEndPoints::GetCollectables), true, true, false) {}

CollectRequest::CollectRequest(const std::string& dropSlotId)
    : GenericRequest(std::string(APIEndPoints::Collect), true, true, false) {
    AddField("dropSlotId", foundation::json::Value(dropSlotId));
}

}  // namespace features::lobby::DropSlot
