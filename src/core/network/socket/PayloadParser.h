#pragma once
// PayloadParser: the handler of "suite_user_payload", the message the backend sends after
// every slot round and on level changes. It sets level, progress, max-level flag, jokers and
// rudevav amounts at once, opens the level-up popup (FeatureAddresses::LevelUp, or MaxLevel at
// the top level), reports the round's win and bet to the game catalogue, and credits the
// wallet: at once, or for a round with a win 2.5 seconds later as the one delayed action
// "slot_win_wallet_update_delay" on the root object (a later win replaces a pending one, so
// only the last wallet of a quick series is applied).
//
// A malformed part (a wallet without "chips", a level-up without "cards"."newCards", a value
// of the wrong type) throws: what was set before stays set, the rest is not handled.
//
// Rules: main thread only; holds no state between messages.

#include <string_view>

#include <utility>

#include "core/network/socket/IMessageParser.h"
#include "core/network/socket/PushServices.h"

namespace core::network {

class PayloadParser : public IMessageParser {
public:
    static constexpr std::string_view kWalletUpdateDelayId = "slot_win_wallet_update_delay";
    static constexpr double kWalletUpdateDelay = 2.5;  // seconds after the win's message

    explicit PayloadParser(PushServices services) : _services(std::move(services)) {}
    void ParseMessage(const foundation::json::Value& message) override;

private:
    PushServices _services;
};

}  // namespace core::network
