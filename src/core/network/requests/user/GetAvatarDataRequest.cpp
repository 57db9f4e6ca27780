#include "core/network/requests/user/GetAvatarDataRequest.h"

#include <string_view>

namespace core::network {

GetAvatarDataRequest::GetAvatarDataRequest(const std::vector<std::string>& userIds)
    : GenericRequest(std::string(kPath), true, true, false) {
    auto ids = foundation::json::Value::Array();
    for (const auto& id : userIds) {
        ids.Push(foundation::json::Value(id));
    }
    AddField("userIds", std::move(ids));
}

std::string GetAvatarDataRequest::PreParseRawJson(std::string text) {
    constexpr std::string_view kEmptyArray = "\"avatarData\":[]";
    constexpr std::string_view kEmptyObject = "\"avatarData\":{}";
    for (auto at = text.find(kEmptyArray); at != std::string::npos;
         at = text.find(kEmptyArray, at + kEmptyObject.size())) {
        text.replace(at, kEmptyArray.size(), kEmptyObject);
    }
    return text;
}

}  // namespace core::network

namespace core::network {

void GetAvatarDataResponse::Loyalty::Map(foundation::json::Mapper<Loyalty>& m) {
    m.Field("Level", &Loyalty::Level);
    m.Field("Show", &Loyalty::Show);
}

void GetAvatarDataResponse::UserDetails::Map(foundation::json::Mapper<UserDetails>& m) {
    m.Field("ID", &UserDetails::ID).Key("_id");
    m.Field("Name", &UserDetails::Name);
    m.Field("Status", &UserDetails::Status);
    m.Field("AvatarUrl", &UserDetails::AvatarUrl);
    m.Field("AvatarSize", &UserDetails::AvatarSize);
    m.Field("Loyalty", &UserDetails::Loyalty);
    m.Field("League", &UserDetails::League);
    m.Field("Cosmetics", &UserDetails::Cosmetics);
    m.Field("Premium", &UserDetails::Premium);
    m.Field("Level", &UserDetails::Level);
}

void GetAvatarDataResponse::Map(foundation::json::Mapper<GetAvatarDataResponse>& m) {
    m.Field("AvatarData", &GetAvatarDataResponse::AvatarData);
}

}  // namespace core::network
