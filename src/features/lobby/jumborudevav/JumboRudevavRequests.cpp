#include "features/lobby/jumborudevav/JumboRudevavRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::lobby::JumboRudevav {

BuySpinsRequest::BuySpinsRequest(const std::string& gameSlug)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("gameSlug", foundation::json::Value(gameSlug));
}

}  // namespace features::lobby::JumboRudevav
