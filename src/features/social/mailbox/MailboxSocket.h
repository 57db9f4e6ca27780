#pragma once
// MailboxSocket: the mailbox's two channels of the main socket, "_broadcast_mailbox" and
// "_user_mailbox", read into typed events (namespace features::social::Mailbox::Network).
//
//   socket.Received.Subscribe([](const BroadcastStateReceivedResponse& r) { ... });
//   socket.ParseMessage(MailboxSocket::UserMailboxParserKey, message);  // the feature's push
//
// A message without "payload", with a payload that is no object or without "event" is
// ignored with one warning; so is an event whose data member is absent. The broadcast
// channel's "broadcast-received" asks for an acknowledgement.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "features/social/mailbox/MailboxWire.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Event.h"

namespace features::social::Mailbox::Network {

class MailboxSocket {
public:
    static constexpr std::string_view BroadcastMailboxParserKey = "_broadcast_mailbox";
    static constexpr std::string_view UserMailboxParserKey = "_user_mailbox";

    platform::engine::Event<const BroadcastStateReceivedResponse&> Received;
    platform::engine::Event<const BroadcastUpdatedResponse&> Updated;
    platform::engine::Event<int> Deleted;
    platform::engine::Event<const RewardsCollectedResponse&> RewardsCollected;
    platform::engine::Event<int> AskingForAck;

    // One main-socket message of either channel (`key` names which).
    void ParseMessage(std::string_view key, const foundation::json::Value& message);

private:
    void Dispatch(const std::string& eventName, const foundation::json::Value& payload);
};

}  // namespace features::social::Mailbox::Network
