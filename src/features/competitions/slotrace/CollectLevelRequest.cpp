/*
 * Sends the level to book and hands the answered ladder to the slot race event.
 */
#include "features/competitions/slotrace/CollectLevelRequest.h"

#include <string>

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/json/JsonValue.h"

namespace features::competitions::SlotRace {

CollectLevelRequestRequest::CollectLevelRequestRequest(std::int32_t level)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("level", foundation::json::Value(static_cast<std::int64_t>(level)));
}

void CollectLevelRequestRequest::HandleResponse(Endpoints::InitDataResponse& response) {
    // The event is looked up when the answer arrives, not held from the request, so an answer that
    // finds no event is dropped.
    if (auto* event = Event::Instance()) {
        event->TakeLadder(response);
    }
}

}  // namespace features::competitions::SlotRace
