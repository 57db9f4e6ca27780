#pragma once
// Avatar::AvatarData and Avatar::League: what the avatar widgets show of another player
// (picture, name, league and equipped cosmetic items). The avatar data cache fills them from
// the backend's avatar data; features that bring their own player lists make them directly.
//
//   auto data = std::make_shared<Avatar::AvatarData>();
//   data->Id = "u1";
//   data->AvatarUrl = "https://web.example/avatars/u1.png";
//   AvatarDataCache::AddOrReplace("u1", data);

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "foundation/json/JsonMapping.h"

namespace core::data::Avatar {

struct League {
    std::int32_t Division = 0;
    static void Map(foundation::json::Mapper<League>& m);
};

struct AvatarData {
    std::string Id;  // JSON key "_id"
    std::vector<network::AvatarCosmeticData> Cosmetics;
    std::string AvatarUrl;
    std::string Name;
    Avatar::League League;

    static void Map(foundation::json::Mapper<AvatarData>& m);
};

}  // namespace core::data::Avatar
