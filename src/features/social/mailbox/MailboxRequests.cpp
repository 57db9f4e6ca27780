/*
 * Fills the bodies of the mailbox calls and completes the answer to the initial load.
 */
#include "features/social/mailbox/MailboxRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::social::Mailbox::Network {

using foundation::json::Value;

std::shared_ptr<InitResponse> InitRequest::FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                            const Value& object,
                                                            const std::string& /*text*/) {
    // A missing or null "data" leaves the response as it came in.
    const auto data = object.IsObject() ? object.Find("data") : std::nullopt;
    if (!data || data->IsNull()) {
        return response;
    }
    response->Data = foundation::json::Read<InitResponse::InternalData>(*data, Path());
    // Runs after the typed read because it works on the messages that read produced, pairing them
    // with the raw "messages" value.
    Extensions::ParseMessageTemplates(response->Data->Messages,
                                      data->IsObject() ? data->Find("messages") : std::nullopt);
    return response;
}

// Unlike the other calls, this one wraps its message in a list: id 12 of type "message" is sent as
// entities: [{id: 12, messageType: "message"}].
ReadRequest::ReadRequest(int messageId, const std::string& messageType)
    : MailboxRequest(Paths::Read) {
    Value entity = Value::Object();
    entity.Set("id", Value(messageId));
    entity.Set("messageType", Value(messageType));
    Value entities = Value::Array();
    entities.Push(std::move(entity));
    AddField("entities", std::move(entities));
}

// Id and type are top-level fields here, with no list around them.
CollectRequest::CollectRequest(int messageId, const std::string& messageType)
    : MailboxRequest(Paths::Collect) {
    AddField("id", Value(messageId));
    AddField("messageType", Value(messageType));
}

DeleteRequest::DeleteRequest(int messageId, const std::string& messageType)
    : MailboxRequest(Paths::Delete) {
    AddField("id", Value(messageId));
    AddField("messageType", Value(messageType));
}

AckRequest::AckRequest(int broadcastId) : MailboxRequest(Paths::Ack) {
    AddField("id", Value(broadcastId));
}

}  // namespace features::social::Mailbox::Network
