#include "core/network/requests/user/GetAvatarDataCompetition2Request.h"

namespace core::network {

GetAvatarDataCompetition2Request::GetAvatarDataCompetition2Request(
    const std::vector<std::string>& userIds)
    : GenericRequest(std::string(kPath), true, true, false) {
    std::string joined;
    for (std::size_t i = 0; i < userIds.size(); ++i) {
        joined += (i == 0 ? "" : " ") + userIds[i];
    }
    AddField("userIds", foundation::json::Value(joined));
}

}  // namespace core::network

namespace core::network {

void GetAvatarDataCompetition2Response::PayloadData::Map(foundation::json::Mapper<PayloadData>& m) {
    m.Field("Data", &PayloadData::Data);
}

void GetAvatarDataCompetition2Response::Map(
    foundation::json::Mapper<GetAvatarDataCompetition2Response>& m) {
    m.Field("Payload", &GetAvatarDataCompetition2Response::Payload).Key("getAvatarData");
}

}  // namespace core::network
