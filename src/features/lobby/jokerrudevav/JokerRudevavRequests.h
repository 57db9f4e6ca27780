#pragma once
// The joker-rudevav purchase (namespace features::lobby::JokerRudevav): "playJokerRudevav"
// with "slug" = the game's slug buys one package of spins of that game's joker rudevav. It
// carries the session, is resent on a bad connection and shows no error to the player.
//
//   answer {"JokerRudevav": {"Data": {"total_spins": 20, "remaining_spins": 20,
//           "Activated": true, "Expired": false, "game": "book-of-vantaro",
//           "Config": {"Spins": 20, "Cost": 50}}}}
//
// Rules: main thread only; one call per object.

#include <optional>
#include <string>
#include <string_view>

#include "core/base/RudevavConfig.h"
#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::lobby::JokerRudevav {

struct BuyRudevavJokerSpinsResponse : core::network::BaseResponse {
    struct JokerRudevavData {
        std::optional<core::network::RudevavConfig::JokerData> Data;

        static void Map(foundation::json::Mapper<JokerRudevavData>& m);
    };

    std::optional<JokerRudevavData> JokerRudevav;

    static void Map(foundation::json::Mapper<BuyRudevavJokerSpinsResponse>& m);
};

class BuyRudevavJokerSpinsRequest
    : public core::network::GenericRequest<BuyRudevavJokerSpinsResponse> {
public:
    static constexpr std::string_view PlayJokerRudevav = "playJokerRudevav";
    explicit BuyRudevavJokerSpinsRequest(const std::string& gameSlug);
};

}  // namespace features::lobby::JokerRudevav
