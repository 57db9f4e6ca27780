#pragma once
// The scratch card's backend calls (namespace features::bonuses::ThreeLuckySymbols). All carry
// the session, are resent on a bad connection and show no error to the player.
//
//   "match-three/get"           {}            -> {"matchThreeCard": <card>}
//   "match-three/reveal"        {"field": i}  -> {"matchThreeCard": <card>}
//   "match-three/collect"       {}            -> {"matchThreeCard": <card>}
//   "match-three-sale/get"      {}            -> {"Data": {"shopItems": [<option>...]}}
//   "match-three-sale/buy"      {"itemId"}    -> {}
//   "match-three-deluxe/get"    {}            -> as the sale's
//   "match-three-deluxe/buy"    {"itemId"}    -> {}
//
// A card answer's card is read by hand (ScratchCardData.h); DefaultResponse::Data is none
// when the answer has no readable card.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "features/bonuses/scratchcard/ScratchCardData.h"
#include "foundation/json/JsonMapping.h"

namespace features::bonuses::ThreeLuckySymbols {

struct DefaultResponse : core::network::BaseResponse {
    std::optional<Common::Data> Data;
    static void Map(foundation::json::Mapper<DefaultResponse>&);
};

struct GetOptionsResponse : core::network::BaseResponse {
    std::optional<Response::Data> Data;
    static void Map(foundation::json::Mapper<GetOptionsResponse>& m);
};

// A card call: reads the card of the answer by hand.
class CardRequest : public core::network::GenericRequest<DefaultResponse> {
public:
    using GenericRequest::GenericRequest;

protected:
    std::shared_ptr<DefaultResponse> FinalizeResponse(std::shared_ptr<DefaultResponse> response,
                                                      const foundation::json::Value& object,
                                                      const std::string& text) override;
};

class InitRequest : public CardRequest {
public:
    static constexpr std::string_view Path = "match-three/get";
    InitRequest();
};

class RevealRequest : public CardRequest {
public:
    static constexpr std::string_view Path = "match-three/reveal";
    explicit RevealRequest(std::int32_t field);
};

class CollectRequest : public CardRequest {
public:
    static constexpr std::string_view Path = "match-three/collect";
    CollectRequest();
};

class GetOptionsRequest : public core::network::GenericRequest<GetOptionsResponse> {
public:
    static constexpr std::string_view SalePath = "match-three-sale/get";
    static constexpr std::string_view DeluxePath = "match-three-deluxe/get";
    explicit GetOptionsRequest(bool deluxe = false);
};

class BuyRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view SalePath = "match-three-sale/buy";
    static constexpr std::string_view DeluxePath = "match-three-deluxe/buy";
    BuyRequest(const std::string& itemId, bool deluxe = false);
};

}  // namespace features::bonuses::ThreeLuckySymbols
