#include "core/network/requests/session/LoginResponse.h"

namespace core::network {

void LoginResponse::SessionData::Map(foundation::json::Mapper<SessionData>& m) {
    m.Field("Id", &SessionData::Id);
    m.Field("ValidUntil", &SessionData::ValidUntil);
}

void LoginResponse::Map(foundation::json::Mapper<LoginResponse>& m) {
    m.Field("Session", &LoginResponse::Session);
}

}  // namespace core::network
