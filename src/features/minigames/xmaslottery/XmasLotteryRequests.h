#pragma once
// The Christmas lottery's one call (namespace features::minigames::XmasLottery):
// "raffle-item/get" {} -> {"Data": {"Amount": 12}}, the player's raffle items. With the
// session, resent on a bad connection, errors not shown.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::minigames::XmasLottery {

struct Root {
    std::int32_t Amount = 0;
    static void Map(foundation::json::Mapper<Root>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<Root> Data;
    static void Map(foundation::json::Mapper<GetResponse>& m);
};

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view Path = "raffle-item/get";
    GetRequest();
};

}  // namespace features::minigames::XmasLottery
