#include "core/network/requests/user/DailyShopBonusResponse.h"

namespace core::network {

void DailyShopBonusResponse::ShopBonusData::Map(foundation::json::Mapper<ShopBonusData>& m) {
    m.Field("Slug", &ShopBonusData::Slug);
    m.Field("TargetValue", &ShopBonusData::TargetValue);
    m.Field("NextBookTime", &ShopBonusData::NextBookTime);
    m.Field("Amount", &ShopBonusData::Amount);
    m.Field("NextBook", &ShopBonusData::NextBook);
}

void DailyShopBonusResponse::ShopBonusResponseData::Map(
    foundation::json::Mapper<ShopBonusResponseData>& m) {
    m.Field("Chips", &ShopBonusResponseData::Chips);
    m.Field("Jokers", &ShopBonusResponseData::Jokers);
    m.Field("Spins", &ShopBonusResponseData::Spins);
}

void DailyShopBonusResponse::DailyBonusTrigger::Map(
    foundation::json::Mapper<DailyBonusTrigger>& m) {
    m.Field("Bonuses", &DailyBonusTrigger::Bonuses);
    m.Field("Balance", &DailyBonusTrigger::Balance);
    m.Field("Jokers", &DailyBonusTrigger::Jokers);
}

void DailyShopBonusResponse::Map(foundation::json::Mapper<DailyShopBonusResponse>& m) {
    m.Field("Bonus", &DailyShopBonusResponse::Bonus);
}

}  // namespace core::network
