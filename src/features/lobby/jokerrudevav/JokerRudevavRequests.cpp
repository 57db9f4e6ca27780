/*
 * Fills in the purchase request's one field and maps the nested answer onto optional members.
 */
#include "features/lobby/jokerrudevav/JokerRudevavRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::lobby::JokerRudevav {

BuyRudevavJokerSpinsRequest::BuyRudevavJokerSpinsRequest(const std::string& gameSlug)
    : GenericRequest(std::string(PlayJokerRudevav), true, true, false) {
    AddField("slug", foundation::json::Value(gameSlug));
}

}  // namespace features::lobby::JokerRudevav

namespace features::lobby::JokerRudevav {

void BuyRudevavJokerSpinsResponse::JokerRudevavData::Map(
    foundation::json::Mapper<JokerRudevavData>& m) {
    m.Field("Data", &JokerRudevavData::Data);
}

void BuyRudevavJokerSpinsResponse::Map(foundation::json::Mapper<BuyRudevavJokerSpinsResponse>& m) {
    // The outer key wraps the object holding "Data"; the feature tests both levels before it reads
    // the joker data.
    m.Field("JokerRudevav", &BuyRudevavJokerSpinsResponse::JokerRudevav);
}

}  // namespace features::lobby::JokerRudevav
