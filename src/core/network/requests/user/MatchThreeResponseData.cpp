#include "core/network/requests/user/MatchThreeResponseData.h"

namespace core::network {

void MatchThreeResponseData::Map(foundation::json::Mapper<MatchThreeResponseData>& m) {
    m.Field("Inventory", &MatchThreeResponseData::Inventory);
    m.Field("Active", &MatchThreeResponseData::Active);
}

}  // namespace core::network
