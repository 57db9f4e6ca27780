/*
 * Turns one raw push message of the mailbox channels into at most one typed event. ParseMessage
 * unwraps the envelope, checks that it holds an event name and hands the payload to Dispatch,
 * which picks the data member belonging to that name and raises the matching event. Messages and
 * broadcasts share the same events, so subscribers cannot tell from an event which kind caused it.
 * The object keeps no state between messages.
 */
#include "features/social/mailbox/MailboxSocket.h"

#include <optional>

#include "core/network/socket/PushEnvelope.h"
#include "features/social/mailbox/MailboxLogChannel.h"
#include "foundation/Log.h"

namespace features::social::Mailbox::Network {

namespace {

using foundation::Log;
using foundation::json::Value;

// Gives no id for an absent value and for anything but a JSON number, so the text "12" is refused
// too and the caller can log it.
std::optional<int> IdOf(const std::optional<Value>& value) {
    if (!value || !value->IsNumber()) {
        return std::nullopt;
    }
    return static_cast<int>(value->AsInt64());
}

}  // namespace

void MailboxSocket::ParseMessage(std::string_view key, const Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto payload = envelope.ObjectPayload();
    const auto event = payload ? payload->Find("event") : std::nullopt;
    if (!payload || !event || !event->IsString()) {
        Log::Warning("Mailbox push on " + std::string(key) + " ignored: " +
                         (payload                      ? "no event"
                          : envelope.Problem().empty() ? "not an object"
                                                       : envelope.Problem()),
                     LogChannelName);
        return;
    }
    std::string name = event->AsString();
    // The rename happens on the broadcast channel alone. Dispatch has no branch for
    // "broadcast-received", so on the user channel that name ends without an event.
    if (key == BroadcastMailboxParserKey) {
        if (name == "broadcast-received") {
            name = "asking-for-ack";
        }
    } else {
        Log::Unicorn("ParseMessage ParseMessage", LogChannelName);
        Log::Unicorn("ParseMessage ParseMessage eventName:" + name, LogChannelName);
    }
    Dispatch(name, *payload);
}

void MailboxSocket::Dispatch(const std::string& name, const Value& payload) {
    const auto ignored = [&] {
        Log::Warning("Mailbox event " + name + " ignored: its data is missing", LogChannelName);
    };
    if (name == "message-received" || name == "broadcast-state-received") {
        const auto raw = payload.Find(name == "message-received" ? "message" : "broadcast");
        if (!raw || raw->IsNull()) {
            return ignored();
        }
        // From catches its own read errors, so the event is raised even for an unreadable message;
        // subscribers must check that Message is set.
        Received.Raise(BroadcastStateReceivedResponse::From(*raw));
    } else if (name == "message-updated" || name == "broadcast-updated") {
        const auto raw = payload.Find(name == "message-updated" ? "message" : "broadcast");
        if (!raw || raw->IsNull()) {
            return ignored();
        }
        Updated.Raise(BroadcastUpdatedResponse::From(*raw));
    } else if (name == "message-deleted" || name == "message-hard-deleted") {
        const auto id = IdOf(payload.Find("messageId"));
        if (!id) {
            return ignored();
        }
        Deleted.Raise(*id);
    } else if (name == "broadcast-state-deleted" || name == "broadcast-hard-deleted") {
        const auto id = IdOf(payload.Find("broadcastId"));
        if (!id) {
            return ignored();
        }
        Deleted.Raise(*id);
    } else if (name == "rewards-collected") {
        // Unlike the From calls above, this read throws on bad data, so it is caught here and the
        // push is dropped with a warning.
        try {
            RewardsCollected.Raise(
                foundation::json::Read<RewardsCollectedResponse>(payload, "rewards-collected"));
        } catch (const std::exception& e) {
            Log::Warning(std::string("Mailbox event rewards-collected ignored: ") + e.what(),
                         LogChannelName);
        }
    } else if (name == "asking-for-ack") {
        // The id sits one level deeper here, inside the "broadcast" object; the delete events
        // carry theirs directly in the payload.
        const auto broadcast = payload.Find("broadcast");
        const auto id =
            broadcast && broadcast->IsObject() ? IdOf(broadcast->Find("id")) : std::nullopt;
        if (!id) {
            return ignored();
        }
        AskingForAck.Raise(*id);
    }
}

}  // namespace features::social::Mailbox::Network
