#pragma once
// The digging game's three calls (namespace features::minigames::DinoDigger). Each carries the
// session, is resent on a bad connection and shows no error to the player. Only the first
// answer is read; the game's state arrives on its socket.
//
// | class                    | path                              | body                        |
// |--------------------------|-----------------------------------|-----------------------------|
// | InitDataRequest          | "competitions3/initData"          |                             |
// | TriggerGameActionRequest | "competitions3/triggerGameAction" | "type", "data": {"x", "y"}  |
// | BuyGameItemRequest       | "competitions3/buyGameItem"       | "type" (offer id), "price"  |
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/minigames/dinodigger/DinoDiggerData.h"

namespace features::minigames::DinoDigger {

class InitDataRequest : public core::network::GenericRequest<InitDataResponse> {
public:
    static constexpr std::string_view kPath = "competitions3/initData";
    InitDataRequest();
};

class TriggerGameActionRequest
    : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view kPath = "competitions3/triggerGameAction";
    TriggerGameActionRequest(std::string_view action, int x, int y);
};

class BuyGameItemRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view kPath = "competitions3/buyGameItem";
    BuyGameItemRequest(const std::string& offerId, int price);
};

}  // namespace features::minigames::DinoDigger
