/*
 * Fixes each call's path and body in its constructor, so a request is complete once built; the
 * values go in as given, with no range check here.
 */
#include "features/minigames/dinodigger/DinoDiggerRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::minigames::DinoDigger {

namespace json = foundation::json;

InitDataRequest::InitDataRequest() : GenericRequest(std::string(kPath), true, true, false) {}

TriggerGameActionRequest::TriggerGameActionRequest(std::string_view action, int x, int y)
    : GenericRequest(std::string(kPath), true, true, false) {
    AddField("type", json::Value(action));
    // The coordinates are nested: x 3 and y 4 become "data": {"x": 3, "y": 4} beside "type".
    json::Value data = json::Value::Object();
    data.Set("x", json::Value(x));
    data.Set("y", json::Value(y));
    AddField("data", data);
}

BuyGameItemRequest::BuyGameItemRequest(const std::string& offerId, int price)
    : GenericRequest(std::string(kPath), true, true, false) {
    AddField("type", json::Value(offerId));
    AddField("price", json::Value(price));
}

}  // namespace features::minigames::DinoDigger
