#include "core/network/requests/user/BonusesTriggerDailyShopBonusRequest.h"

#include "core/data/DataManager.h"
#include "core/network/transport/ApiEndpoints.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::network {

BonusesTriggerDailyShopBonusRequest::BonusesTriggerDailyShopBonusRequest()
    : GenericRequest(std::string(ApiEndpoints::BonusesTriggerDailyShopBonus), true, true, false) {}

void BonusesTriggerDailyShopBonusRequest::HandleResponse(
    BonusesTriggerDailyShopBonusResponse& response) {
    auto* manager = data::DataManager::Running();
    if (!manager) {
        foundation::Log::Warning("No user data takes the answer of " + Path(),
                                 foundation::LogChannel::Mapi);
        return;
    }
    auto& user = manager->User();
    user.SetDailyChipsBonus(response.Bonus.Bonuses.Amount, response.Bonus.Bonuses.NextBook);
    if (user.WalletChips() < response.Bonus.Balance) {
        user.SetWalletChips(response.Bonus.Balance);
    }
}

}  // namespace core::network
