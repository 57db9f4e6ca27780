#include "core/network/requests/user/AvatarItemsResponse.h"

namespace core::network {

void AvatarItemsResponse::Map(foundation::json::Mapper<AvatarItemsResponse>& m) {
    m.Field("CosmeticsActive", &AvatarItemsResponse::CosmeticsActive);
    m.Field("CosmeticsUser", &AvatarItemsResponse::CosmeticsUser);
    m.Field("CosmeticsCatalog", &AvatarItemsResponse::CosmeticsCatalog);
}

}  // namespace core::network
