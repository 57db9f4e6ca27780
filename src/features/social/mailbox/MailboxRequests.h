#pragma once
// The mailbox's backend calls (namespace features::social::Mailbox::Network). Every one
// carries the session, is resent on a bad connection and shows no error itself. Collect,
// delete and acknowledgement are sent without reading their answers: the socket confirms
// collects and deletes.
//
//   std::make_shared<InitRequest>()->Request([](const auto& response) { ... });
//   std::make_shared<ReadRequest>(12, "message")->Request(onRead);
//
// Rules: main thread only; one call per object.

#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/social/mailbox/MailboxWire.h"

namespace features::social::Mailbox::Network {

struct Paths {
    static constexpr std::string_view Get = "mailbox/get";
    static constexpr std::string_view Read = "mailbox/read";
    static constexpr std::string_view Collect = "mailbox/collect";
    static constexpr std::string_view Delete = "mailbox/delete";
    static constexpr std::string_view Ack = "mailbox/ack";
};

template <class R>
class MailboxRequest : public core::network::GenericRequest<R> {
public:
    explicit MailboxRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}
};

// Its answer's "data" is read again with the messages' templates from the raw JSON.
class InitRequest : public MailboxRequest<InitResponse> {
public:
    InitRequest() : MailboxRequest(Paths::Get) {}

protected:
    std::shared_ptr<InitResponse> FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
};

class ReadRequest : public MailboxRequest<PlainResponse> {
public:
    ReadRequest(int messageId, const std::string& messageType);
};

class CollectRequest : public MailboxRequest<CollectResponse> {
public:
    CollectRequest(int messageId, const std::string& messageType);
};

class DeleteRequest : public MailboxRequest<PlainResponse> {
public:
    DeleteRequest(int messageId, const std::string& messageType);
};

class AckRequest : public MailboxRequest<PlainResponse> {
public:
    explicit AckRequest(int broadcastId);
};

}  // namespace features::social::Mailbox::Network
