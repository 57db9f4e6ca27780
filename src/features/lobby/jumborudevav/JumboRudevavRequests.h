#pragma once
// The jumbo-rudevav shopping cart (namespace features::lobby::JumboRudevav):
// "games/buyJumboRudevavSpins" with "gameSlug" opens the cart of one package of that game's
// jumbo spins; the store purchase then carries the cart's id. It carries the session, is
// resent on a bad connection and shows no error to the player.
//
//   answer {"Data": {"ShoppingCartId": "jc-5a1f"}}
//
// Rules: main thread only; one call per object.

#include <optional>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::JumboRudevav {

struct BuySpinsResponse : core::network::BaseResponse {
    struct CartData {
        std::string ShoppingCartId;

        static void Map(foundation::json::Mapper<CartData>& m);
    };

    std::optional<CartData> Data;

    static void Map(foundation::json::Mapper<BuySpinsResponse>& m);
};

class BuySpinsRequest : public core::network::GenericRequest<BuySpinsResponse> {
public:
    static constexpr std::string_view Path = "games/buyJumboRudevavSpins";
    explicit BuySpinsRequest(const std::string& gameSlug);
};

}  // namespace features::lobby::JumboRudevav
