#pragma once
// ClaimGiftRequest: "xmas-gift/claim", no fields of its own (namespace
// features::minigames::XMasGift::Network). With the session, resent on a bad connection,
// errors not shown; the answer is not read.

#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace features::minigames::XMasGift::Network {

class ClaimGiftRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view Path = "xmas-gift/claim";
    ClaimGiftRequest();
};

}  // namespace features::minigames::XMasGift::Network
