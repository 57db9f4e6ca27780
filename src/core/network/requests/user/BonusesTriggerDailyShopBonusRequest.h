#pragma once
// BonusesTriggerDailyShopBonusRequest: books the shop's daily chips bonus
// ("bonuses/triggerDailyShopBonus", no fields). Carries the session, is resent on a bad
// connection, shows no error. The shop books through its own trigger call (answered with
// DailyShopBonusResponse); this one stays for the short answer below.
//
//   {"status": 200, "bonus": {"bonuses": {"nextStepAmountOverall": 2500, "nextBook": 86400},
//    "balance": 127500, "jokers": 12}}
//
// The answer sets the user data's daily chips bonus, and raises the chip balance to "balance"
// when that is more than the wallet holds (a lower balance leaves the wallet alone).

#include <cstdint>

#include "core/network/requests/user/DailyShopBonusResponseData.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

struct BonusesTriggerDailyShopBonusResponse : BaseResponse {
    struct DailyBonusTrigger {
        DailyShopBonusResponseData Bonuses;
        std::int64_t Balance = 0;  // the chip balance after booking
        std::int32_t Jokers = 0;

        static void Map(foundation::json::Mapper<DailyBonusTrigger>& m);
    };

    DailyBonusTrigger Bonus;

    static void Map(foundation::json::Mapper<BonusesTriggerDailyShopBonusResponse>& m);
};

class BonusesTriggerDailyShopBonusRequest
    : public GenericRequest<BonusesTriggerDailyShopBonusResponse> {
public:
    BonusesTriggerDailyShopBonusRequest();

protected:
    void HandleResponse(BonusesTriggerDailyShopBonusResponse& response) override;
};

}  // namespace core::network
