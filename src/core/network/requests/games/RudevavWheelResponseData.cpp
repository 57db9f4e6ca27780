/*
 * Binds each JSON member of the wheel's state to the struct field of the same name; a field added
 * to the struct keeps its default until it gets a line in Map.
 */
#include "core/network/requests/games/RudevavWheelResponseData.h"

namespace core::network {

void RudevavWheelResponseData::Map(foundation::json::Mapper<RudevavWheelResponseData>& m) {
    using R = RudevavWheelResponseData;
    m.Field("Type", &R::Type);
    m.Field("RudevavSlug", &R::RudevavSlug);
    m.Field("Currency", &R::Currency);
    m.Field("RudevavStatus", &R::RudevavStatus);
    m.Field("Amount", &R::Amount);
    m.Field("WheelValues", &R::WheelValues);
    m.Field("RewardType", &R::RewardType);
    m.Field("RudevavAmount", &R::RudevavAmount);
    m.Field("BetAmount", &R::BetAmount);
    m.Field("GameSlug", &R::GameSlug);
}

}  // namespace core::network
