#pragma once
// GetAvatarDataCompetition2Request: other players' avatar data through the competitions'
// path ("competitions2/getAvatarData"), the ids in one text joined by single blanks. Carries
// the session, is resent on a bad connection, shows no error. The client's own flows ask
// "users/avatar-data/get" (GetAvatarDataRequest); this call stays for the competition events.
//
//   auto request = std::make_shared<GetAvatarDataCompetition2Request>(
//       std::vector<std::string>{"u1", "u2"});                 // "userIds": "u1 u2"
//
//   {"status": 200, "getAvatarData": {"data": {"u1": {"_id": "u1", "name": "Ada", ...}}}}

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avatar.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

struct GetAvatarDataCompetition2Response : BaseResponse {
    struct PayloadData {
        std::map<std::string, data::Avatar::AvatarData> Data;  // by user id
        static void Map(foundation::json::Mapper<PayloadData>& m);
    };

    std::optional<PayloadData> Payload;  // "getAvatarData"

    static void Map(foundation::json::Mapper<GetAvatarDataCompetition2Response>& m);
};

class GetAvatarDataCompetition2Request : public GenericRequest<GetAvatarDataCompetition2Response> {
public:
    static constexpr std::string_view kPath = "competitions2/getAvatarData";

    explicit GetAvatarDataCompetition2Request(const std::vector<std::string>& userIds);
};

}  // namespace core::network
