/*
 * Gives GenericRequest each call's own Path and the same three flags; only the collect call adds a
 * body field, the id it was constructed with.
 */
#include "features/minigames/worldcup/WorldcupRequests.h"

#include <string>

#include "foundation/json/JsonValue.h"

namespace features::minigames::Worldcup {

GetAllRequest::GetAllRequest() : GenericRequest(std::string(Path), true, true, false) {}

GetCollectablesRequest::GetCollectablesRequest()
    : GenericRequest(std::string(Path), true, true, false) {}

CollectRequest::CollectRequest(std::int32_t worldCupId)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("worldCupId", foundation::json::Value(worldCupId));
}

}  // namespace features::minigames::Worldcup
