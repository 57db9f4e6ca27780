#include "core/network/requests/session/SocketConfigsResponseData.h"

namespace core::network {

void SocketConfigsResponseData::SocketConfig::Map(foundation::json::Mapper<SocketConfig>& m) {
    m.Field("Ssl", &SocketConfig::Ssl);
    m.Field("Host", &SocketConfig::Host);
    m.Field("Port", &SocketConfig::Port);
}

void SocketConfigsResponseData::Map(foundation::json::Mapper<SocketConfigsResponseData>& m) {
    m.Field("CasinoSocket", &SocketConfigsResponseData::CasinoSocket);
}

}  // namespace core::network
