#include "core/network/requests/user/DailyShopBonusResponseData.h"

namespace core::network {

void DailyShopBonusResponseData::Map(foundation::json::Mapper<DailyShopBonusResponseData>& m) {
    m.Field("Amount", &DailyShopBonusResponseData::Amount).Key("nextStepAmountOverall");
    m.Field("NextBook", &DailyShopBonusResponseData::NextBook);
}

}  // namespace core::network
