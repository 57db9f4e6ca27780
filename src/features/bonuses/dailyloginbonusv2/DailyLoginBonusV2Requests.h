#pragma once
// The second daily login bonus's backend calls (namespace features::bonuses::DailyLoginBonusV2).
// Both carry only the device and session ids (the backend decides which day is collected), are
// resent on a bad connection and show no error to the player; neither rewrites the answer.
//
//   "login-bonus/get"      data: DataResponse
//   "login-bonus/collect"  data: DataResponse after the collection
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"

namespace features::bonuses::DailyLoginBonusV2 {

struct ApiEndPoints {
    static constexpr std::string_view Get = "login-bonus/get";
    static constexpr std::string_view Collect = "login-bonus/collect";
};

class GetBonusRequest : public core::network::GenericRequest<RequestDataResponse> {
public:
    GetBonusRequest() : GenericRequest(std::string(ApiEndPoints::Get), true, true, false) {}
};

class CollectBonusRequest : public core::network::GenericRequest<RequestDataResponse> {
public:
    CollectBonusRequest() : GenericRequest(std::string(ApiEndPoints::Collect), true, true, false) {}
};

}  // namespace features::bonuses::DailyLoginBonusV2
