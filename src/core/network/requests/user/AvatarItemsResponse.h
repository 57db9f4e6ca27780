#pragma once
// AvatarItemsResponse: the answer of the cosmetic-item calls: what the player wears, what the
// player owns and what the shop sells, each in the answer's order.
//
//   {"status": 200, "cosmeticsActive": [{"itemSlug": "hat_red", "group": 2,
//    "status": "active"}], "cosmeticsUser": [...], "cosmeticsCatalog": [{"itemSlug":
//    "frame_gold", "group": 4, "shop": {"jokerPrice": 40}}]}

#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct AvatarItemsResponse : BaseResponse {
    std::vector<AvatarCosmeticData> CosmeticsActive;   // equipped now
    std::vector<AvatarCosmeticData> CosmeticsUser;     // owned
    std::vector<AvatarCosmeticData> CosmeticsCatalog;  // for sale

    static void Map(foundation::json::Mapper<AvatarItemsResponse>& m);
};

}  // namespace core::network
