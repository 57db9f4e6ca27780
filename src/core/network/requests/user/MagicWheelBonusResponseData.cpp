#include "core/network/requests/user/MagicWheelBonusResponseData.h"

namespace core::network {

void MagicWheelBonusResponseData::DetailData::Map(foundation::json::Mapper<DetailData>& m) {
    m.Field("AmountPremium", &DetailData::AmountPremium).Key("bonusMagicwheel_amount_premium");
    m.Field("AmountPremiumBonus", &DetailData::AmountPremiumBonus)
        .Key("bonusMagicwheel_amount_premium_bonus");
    m.Field("AmountLoyalty", &DetailData::AmountLoyalty).Key("bonusMagicwheel_amount_loyalty");
    m.Field("Amount", &DetailData::Amount).Key("bonusMagicwheel_amount");
}

void MagicWheelBonusResponseData::Map(foundation::json::Mapper<MagicWheelBonusResponseData>& m) {
    using M = MagicWheelBonusResponseData;
    m.Field("Detail", &M::Detail);
    m.Field("Amount", &M::Amount);
    m.Field("NextBook", &M::NextBook);
    m.Field("LastEarned", &M::LastEarned);
    m.Field("WinnerField", &M::WinnerField);
}

}  // namespace core::network
