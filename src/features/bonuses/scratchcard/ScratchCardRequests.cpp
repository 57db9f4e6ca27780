/*
 * Builds the scratch card's backend calls. Each constructor fixes the path and adds the fields its
 * body needs, and the three card calls share one FinalizeResponse that fills in the card.
 */
#include "features/bonuses/scratchcard/ScratchCardRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::bonuses::ThreeLuckySymbols {

// Runs on the parsed answer object and hands back the same response, with Data set from whatever
// ReadCard makes of it.
std::shared_ptr<DefaultResponse> CardRequest::FinalizeResponse(
    std::shared_ptr<DefaultResponse> response, const foundation::json::Value& object,
    const std::string&) {
    response->Data = Common::ReadCard(object);
    return response;
}

InitRequest::InitRequest() : CardRequest(std::string(Path), true, true, false) {}

RevealRequest::RevealRequest(std::int32_t field)
    : CardRequest(std::string(Path), true, true, false) {
    AddField("field", foundation::json::Value(field));
}

CollectRequest::CollectRequest() : CardRequest(std::string(Path), true, true, false) {}

GetOptionsRequest::GetOptionsRequest(bool deluxe)
    : GenericRequest(std::string(deluxe ? DeluxePath : SalePath), true, true, false) {}

// The flag picks the shop by path alone: true gives "match-three-deluxe/buy", false
// "match-three-sale/buy", with the same body.
BuyRequest::BuyRequest(const std::string& itemId, bool deluxe)
    : GenericRequest(std::string(deluxe ? DeluxePath : SalePath), true, true, false) {
    AddField("itemId", foundation::json::Value(itemId));
}

}  // namespace features::bonuses::ThreeLuckySymbols

namespace features::bonuses::ThreeLuckySymbols {

// Maps nothing, because CardRequest::FinalizeResponse sets Data.
void DefaultResponse::Map(foundation::json::Mapper<DefaultResponse>&) {}

void GetOptionsResponse::Map(foundation::json::Mapper<GetOptionsResponse>& m) {
    m.Field("Data", &GetOptionsResponse::Data);
}

}  // namespace features::bonuses::ThreeLuckySymbols
