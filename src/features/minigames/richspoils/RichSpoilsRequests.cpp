/*
 * Builds the game's calls on one base constructor that fixes their shared transport options; the
 * two suitcase calls add their index during construction, so callers have no field to fill in.
 */
#include "features/minigames/richspoils/RichSpoilsRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::minigames::RichSpoils {

RichSpoilsRequest::RichSpoilsRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

SetLockedRequest::SetLockedRequest(const std::string& index)
    : RichSpoilsRequest(EndPoints::SetLocked) {
    AddField("index", foundation::json::Value(index));
}

SetPickedRequest::SetPickedRequest(const std::string& index)
    : RichSpoilsRequest(EndPoints::SetPicked) {
    AddField("index", foundation::json::Value(index));
}

}  // namespace features::minigames::RichSpoils
