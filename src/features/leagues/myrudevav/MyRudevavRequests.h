#pragma once
// The personal rudevav's state call (namespace features::leagues::MyRudevav):
// "my-rudevav/rudevav/get" answers the player's whole rudevav; its answer is applied to the
// feature singleton as it is accepted. It carries the session, is resent on a bad connection
// and shows no error to the player.
//
//   answer {"Data": {"Status": 0, "Amount": 1250000, "AmountText": "1 250 000",
//            "Progress": 40, "NumberProgress": 50, "NumbersTotal": 6,
//            "NumbersCollected": [3, 17, 42], "Loyalty": {"bonus": 10},
//            "NextDailyNumber": 299}}
//
// Status arrives as a number or as the member's name ("Open", "Closed", "Collectable").
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace features::leagues::MyRudevav {

enum class RudevavStatus : std::int32_t { Open = 0, Closed = 1, Collectable = 2 };

// The status of a number or a member name (any case); Open for anything else.
RudevavStatus StatusOf(const foundation::json::Value& value);

struct GetResponse : core::network::BaseResponse {
    struct GetData {
        std::string Id;
        foundation::json::Value Status;
        std::int32_t Progress = 0;
        std::int32_t NumberProgress = 0;
        std::int32_t NumbersTotal = 0;
        std::optional<std::vector<std::int32_t>> NumbersCollected;
        std::optional<std::map<std::string, std::int32_t>> Loyalty;
        bool IsMaxAmount = false;
        std::string Currency;
        std::string Symbol;
        std::int64_t Amount = 0;
        std::int64_t Increment = 0;
        std::string AmountText;
        std::string IncrementText;
        std::string PayoutMinAmountText;
        std::string PriceFormat;
        std::int32_t NextDailyNumber = 0;
        std::int32_t NextDailyNumberOffset = 0;
        foundation::json::Value EventData;
        foundation::json::Value Booster;

        static void Map(foundation::json::Mapper<GetData>& m);
    };

    std::optional<GetData> Data;

    static void Map(foundation::json::Mapper<GetResponse>& m);
};

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view Path = "my-rudevav/rudevav/get";
    GetRequest();

protected:
    void HandleResponse(GetResponse& response) override;
};

}  // namespace features::leagues::MyRudevav
