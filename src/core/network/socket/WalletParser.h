#pragma once
// WalletParser: the handler of "suite_user_wallet". Sets chips and real money of the player
// at once; a pending delayed win update (PayloadParser) is left as it is.
//
// Rules: main thread only; holds no state between messages.

#include <utility>

#include "core/network/socket/IMessageParser.h"
#include "core/network/socket/PushServices.h"

namespace core::network {

class WalletParser : public IMessageParser {
public:
    explicit WalletParser(PushServices services) : _services(std::move(services)) {}
    void ParseMessage(const foundation::json::Value& message) override;

private:
    PushServices _services;
};

}  // namespace core::network
