#pragma once
// MatchThreeResponseData: the match-three game's switches in the heartbeat. Inventory is true
// unless the answer says otherwise.
//
//   "matchThree": {"active": true, "inventory": false}

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct MatchThreeResponseData {
    bool Inventory = true;
    bool Active = false;

    static void Map(foundation::json::Mapper<MatchThreeResponseData>& m);
};

}  // namespace core::network
