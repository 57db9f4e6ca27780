/*
 * Defines the cart request, which sends the game's slug as a field, and the JSON mapping of its
 * answer.
 */
#include "features/lobby/jumborudevav/JumboRudevavRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::lobby::JumboRudevav {

BuySpinsRequest::BuySpinsRequest(const std::string& gameSlug)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("gameSlug", foundation::json::Value(gameSlug));
}

}  // namespace features::lobby::JumboRudevav

namespace features::lobby::JumboRudevav {

// These strings are the answer's key names and must follow the backend, whatever the members are
// called.
void BuySpinsResponse::CartData::Map(foundation::json::Mapper<CartData>& m) {
    m.Field("ShoppingCartId", &CartData::ShoppingCartId);
}

void BuySpinsResponse::Map(foundation::json::Mapper<BuySpinsResponse>& m) {
    m.Field("Data", &BuySpinsResponse::Data);
}

}  // namespace features::lobby::JumboRudevav
