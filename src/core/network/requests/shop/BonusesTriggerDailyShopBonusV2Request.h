#pragma once
// BonusesTriggerDailyShopBonusV2Request: collects the daily shop bonus of one shop item
// ("bonuses/v2/triggerDailyShopBonus" {"itemSlug"}), answered with DailyShopBonusResponse.
// Carries the session, is resent on a bad connection, shows no error. The older call without
// fields is BonusesTriggerDailyShopBonusRequest.
//
//   auto request = std::make_shared<BonusesTriggerDailyShopBonusV2Request>("daily-chips");
//   request->OnAccepted([](const auto&, const DailyShopBonusResponse& r) { Apply(r); });
//   co_await request->RequestAsync();
//
// The caller applies the answer (the three bonuses, the balances only ever raised) in its
// OnAccepted handler, before it resumes.

#include <string>

#include "core/network/requests/user/DailyShopBonusResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class BonusesTriggerDailyShopBonusV2Request : public GenericRequest<DailyShopBonusResponse> {
public:
    explicit BonusesTriggerDailyShopBonusV2Request(const std::string& itemSlug);
};

}  // namespace core::network
