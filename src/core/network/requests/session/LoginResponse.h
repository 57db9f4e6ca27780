#pragma once
// LoginResponse: the answer of every login call, a new backend session with its expiry.
//
//   {"status": 200, "session": {"id": "s-8f2c...", "validUntil": 1700604800}}
//
// The session id is a secret: log it only masked (SecretMask::MaskSession).

#include <cstdint>
#include <optional>
#include <string>

#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace core::network {

struct LoginResponse : BaseResponse {
    struct SessionData {
        std::string Id;
        std::int64_t ValidUntil = 0;  // Unix seconds
        static void Map(foundation::json::Mapper<SessionData>& m);
    };

    std::optional<SessionData> Session;

    static void Map(foundation::json::Mapper<LoginResponse>& m);
};

}  // namespace core::network
