#include "features/lobby/jokerrudevav/JokerRudevavRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::lobby::JokerRudevav {

BuyRudevavJokerSpinsRequest::BuyRudevavJokerSpinsRequest(const std::string& gameSlug)
    : GenericRequest(std::string(PlayJokerRudevav), true, true, false) {
    AddField("slug", foundation::json::Value(gameSlug));
}

}  // namespace features::lobby::JokerRudevav
