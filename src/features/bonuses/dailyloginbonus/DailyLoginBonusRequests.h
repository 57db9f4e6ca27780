#pragma once
// The first daily login bonus's backend calls (namespace features::bonuses::DailyLoginBonus).
// All five carry only the device and session ids (the backend decides which day is collected,
// unlocked or refused), are resent on a bad connection and show no error to the player.
//
//   "daily-login-bonus/userLogin"      data: DataResponse
//   "daily-login-bonus/collectReward"  data: DataResponse after the collection
//   "daily-login-bonus/refuseUnlock"   data: DataResponse, the chain started again
//   "daily-login-bonus/unlockDay"      data: DataResponse, the missed day collectable
//   "daily-login-bonus/canUnlockDay"   data: {"canUnlockDay"}
//
// The backend writes an empty subscribers' map as a list: every call but canUnlockDay reads
// the raw text "subscriptionRewards":[] as "subscriptionRewards":{}.
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusData.h"

namespace features::bonuses::DailyLoginBonus {

struct ApiEndPoints {
    static constexpr std::string_view UserLogin = "daily-login-bonus/userLogin";
    static constexpr std::string_view CollectReward = "daily-login-bonus/collectReward";
    static constexpr std::string_view RefuseUnlock = "daily-login-bonus/refuseUnlock";
    static constexpr std::string_view CanUnlockDay = "daily-login-bonus/canUnlockDay";
    static constexpr std::string_view UnlockDay = "daily-login-bonus/unlockDay";
};

// "subscriptionRewards":[] -> "subscriptionRewards":{} in a raw answer.
std::string EmptySubscriptionRewardsToMap(std::string text);

// A call answered with the chain's state.
class DataRequest : public core::network::GenericRequest<RequestDataResponse> {
public:
    explicit DataRequest(std::string_view path)
        : GenericRequest(std::string(path), true, true, false) {}

protected:
    std::string PreParseRawJson(std::string text) override {
        return EmptySubscriptionRewardsToMap(std::move(text));
    }
};

class UserLoginRequest : public DataRequest {
public:
    UserLoginRequest() : DataRequest(ApiEndPoints::UserLogin) {}
};

class CollectRewardRequest : public DataRequest {
public:
    CollectRewardRequest() : DataRequest(ApiEndPoints::CollectReward) {}
};

class RefuseUnlockRequest : public DataRequest {
public:
    RefuseUnlockRequest() : DataRequest(ApiEndPoints::RefuseUnlock) {}
};

class UnlockDayRequest : public DataRequest {
public:
    UnlockDayRequest() : DataRequest(ApiEndPoints::UnlockDay) {}
};

class CanUnlockRequest : public core::network::GenericRequest<CanUnlockResponse> {
public:
    CanUnlockRequest()
        : GenericRequest(std::string(ApiEndPoints::CanUnlockDay), true, true, false) {}
};

}  // namespace features::bonuses::DailyLoginBonus
