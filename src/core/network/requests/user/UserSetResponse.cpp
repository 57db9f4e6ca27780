#include "core/network/requests/user/UserSetResponse.h"

namespace core::network {

void UserSetResponse::Map(foundation::json::Mapper<UserSetResponse>& m) {
    m.Field("User", &UserSetResponse::User);
}

}  // namespace core::network
