#pragma once
// UserActionRequest: the welcome layer's report that the player was welcomed (namespace
// features::bonuses::WelcomeLayer). "user-actions/perform" {"action": "welcome-zq2-layer"};
// with the session, resent on a bad connection, errors not shown; the answer is not read.

#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace features::bonuses::WelcomeLayer {

class UserActionRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view Path = "user-actions/perform";
    static constexpr std::string_view Action = "welcome-zq2-layer";
    UserActionRequest();
};

}  // namespace features::bonuses::WelcomeLayer
