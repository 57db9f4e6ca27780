#include "core/network/requests/user/BonusesTriggerDailyShopBonusRequest.h"

#include "core/network/requests/user/UserAnswers.h"
#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

BonusesTriggerDailyShopBonusRequest::BonusesTriggerDailyShopBonusRequest()
    : GenericRequest(std::string(ApiEndpoints::BonusesTriggerDailyShopBonus), true, true, false) {}

void BonusesTriggerDailyShopBonusRequest::HandleResponse(
    BonusesTriggerDailyShopBonusResponse& response) {
    auto* user = UserAnswers::For(Path());
    if (!user) {
        return;
    }
    user->SetDailyChipsBonus(response.Bonus.Bonuses.Amount, response.Bonus.Bonuses.NextBook);
    if (user->WalletChips() < response.Bonus.Balance) {
        user->SetWalletChips(response.Bonus.Balance);
    }
}

}  // namespace core::network

namespace core::network {

void BonusesTriggerDailyShopBonusResponse::DailyBonusTrigger::Map(
    foundation::json::Mapper<DailyBonusTrigger>& m) {
    m.Field("Bonuses", &DailyBonusTrigger::Bonuses);
    m.Field("Balance", &DailyBonusTrigger::Balance);
    m.Field("Jokers", &DailyBonusTrigger::Jokers);
}

void BonusesTriggerDailyShopBonusResponse::Map(
    foundation::json::Mapper<BonusesTriggerDailyShopBonusResponse>& m) {
    m.Field("Bonus", &BonusesTriggerDailyShopBonusResponse::Bonus);
}

}  // namespace core::network
