/*
 * Binds the avatar records to their JSON fields; the league is mapped as a nested object.
 */
#include "core/base/Avatar.h"

namespace core::data::Avatar {

void League::Map(foundation::json::Mapper<League>& m) {
    m.Field("Division", &League::Division);
}

void AvatarData::Map(foundation::json::Mapper<AvatarData>& m) {
    // The explicit key is needed because "_id" differs from the member name.
    m.Field("Id", &AvatarData::Id).Key("_id");
    m.Field("Cosmetics", &AvatarData::Cosmetics);
    m.Field("AvatarUrl", &AvatarData::AvatarUrl);
    m.Field("Name", &AvatarData::Name);
    m.Field("League", &AvatarData::League);
}

}  // namespace core::data::Avatar
