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
