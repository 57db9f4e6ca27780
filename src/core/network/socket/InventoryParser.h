#pragma once
// InventoryParser: the handler of "suite_user_user-inventory". Reads the payload as the
// inventory and hands it to the user data one second later (a delayed action on the root
// object without id: several may be pending). A payload that is no inventory object writes
// "Error while setting inventory: " and the failure; nothing is scheduled, and the message
// still counts as handled.
//
// Rules: main thread only; holds no state between messages.

#include <utility>

#include "core/network/socket/IMessageParser.h"
#include "core/network/socket/PushServices.h"

namespace core::network {

class InventoryParser : public IMessageParser {
public:
    static constexpr double kInventoryUpdateDelay = 1.0;  // seconds

    explicit InventoryParser(PushServices services) : _services(std::move(services)) {}
    void ParseMessage(const foundation::json::Value& message) override;

private:
    PushServices _services;
};

}  // namespace core::network
