#pragma once
// IMessageParser: the handler of one or more routing keys of the main socket. Features
// register theirs with CasinoSocket::AddParser under keys such as "suite_user_loyalty" or
// "_user_mailbox" and remove them when they go.
//
//   class MailboxParser : public IMessageParser {
//   public:
//       void ParseMessage(const json::Value& message) override {
//           Show(message["payload"]);            // the whole message: "s", "target", "type"...
//       }
//   };
//   socket.AddParser("_user_mailbox", std::make_shared<MailboxParser>());
//
// Rules: main thread only. A parser may throw for a message it cannot read: that message's
// handling ends there (logged by the socket) and later messages reach it as usual. Keep what
// you need beyond the call; the message is not kept for you.

namespace foundation::json {
class Value;
}

namespace core::network {

class IMessageParser {
public:
    virtual ~IMessageParser() = default;
    virtual void ParseMessage(const foundation::json::Value& message) = 0;
};

}  // namespace core::network
