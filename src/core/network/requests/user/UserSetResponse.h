#pragma once
// UserSetResponse: the answer of the calls that change the account and send the user block
// back (delete account, cancel deletion, newsletter).
//
//   {"status": 200, "user": {"id": "u-1", "purgeDate": 1701000000, ...}}
//
// Accepted user blocks go to the user data through the sink that the data manager installs
// (Data::UserData::Set); without one they are dropped with a warning.

#include <functional>
#include <optional>

#include "core/network/requests/user/UserResponseData.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct UserSetResponse : BaseResponse {
    std::optional<UserResponseData> User;

    static void Map(foundation::json::Mapper<UserSetResponse>& m);

    using UserBlockSink = std::function<void(const UserResponseData&)>;
    static void SetUserBlockSink(UserBlockSink sink);
    // Hands the block to the sink.
    static void ApplyUserBlock(const UserResponseData& user);
};

}  // namespace core::network
