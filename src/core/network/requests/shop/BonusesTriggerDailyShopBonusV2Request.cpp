#include "core/network/requests/shop/BonusesTriggerDailyShopBonusV2Request.h"

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

BonusesTriggerDailyShopBonusV2Request::BonusesTriggerDailyShopBonusV2Request(
    const std::string& itemSlug)
    : GenericRequest(std::string(ApiEndpoints::BonusesTriggerDailyShopBonusV2), true, true, false) {
    AddField("itemSlug", foundation::json::Value(itemSlug));
}

}  // namespace core::network
