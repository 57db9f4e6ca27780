#pragma once
// GetAvatarDataRequest: other players' avatar data by user id ("users/avatar-data/get").
//
//   auto request = std::make_shared<GetAvatarDataRequest>(std::vector<std::string>{"u1", "u2"});
//   auto response = co_await request->RequestAsync();       // null on failure
//   // response->AvatarData: user id -> details; absent when the answer has no map
//
// Carries the session, is resent on a bad connection, shows no error. The backend writes an
// empty map as [] ("avatarData":[] exactly, without blanks); that text reads as an empty map.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avatar.h"
#include "core/base/AvatarCosmeticData.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

struct GetAvatarDataResponse : BaseResponse {
    struct Loyalty {
        std::int32_t Level = 0;
        std::int32_t Show = 0;
        static void Map(foundation::json::Mapper<Loyalty>& m);
    };

    struct UserDetails {
        std::string ID;  // key "_id"
        std::string Name;
        std::string Status;
        std::string AvatarUrl;  // may be relative to the web host
        std::string AvatarSize;
        GetAvatarDataResponse::Loyalty Loyalty;
        data::Avatar::League League;
        std::vector<AvatarCosmeticData> Cosmetics;
        bool Premium = false;
        std::int32_t Level = 0;

        static void Map(foundation::json::Mapper<UserDetails>& m);
    };

    std::optional<std::map<std::string, UserDetails>> AvatarData;

    static void Map(foundation::json::Mapper<GetAvatarDataResponse>& m);
};

class GetAvatarDataRequest : public GenericRequest<GetAvatarDataResponse> {
public:
    static constexpr std::string_view kPath = "users/avatar-data/get";

    explicit GetAvatarDataRequest(const std::vector<std::string>& userIds);

    std::string PreParseRawJson(std::string text) override;
};

}  // namespace core::network
