#pragma once
// PushEnvelope: the one reader of a main-socket message's "payload", whatever shape the
// backend gives it. Features read their pushes through it instead of picking the member out
// themselves.
//
//   const auto envelope = core::network::PushEnvelope::Read(message);
//   if (!envelope.Payload()) {
//       Log::Warning("Drop push ignored: " + envelope.Problem(), LogTag);
//       return;
//   }
//   auto drop = json::Read<DropData>(*envelope.Payload(), SocketKey);
//
// Shapes: a missing member (the key is matched ignoring case, as some pushes spell it
// "Payload") and null give no payload; an object, array or scalar is the payload as it is; a
// text holding JSON is parsed, so a payload sent as its JSON text reads like the object. A
// text that is no JSON stays the text itself (some pushes carry a plain word); Problem() then
// stays empty. A message that is no object has no payload.
//
// Rules: a value type; reading never throws.

#include <optional>
#include <string>

#include "foundation/json/JsonValue.h"

namespace core::network {

class PushEnvelope {
public:
    static PushEnvelope Read(const foundation::json::Value& message);

    // The payload, or none for a missing, null or unreadable one.
    const std::optional<foundation::json::Value>& Payload() const { return _payload; }
    // The payload, or null without one: for typed reads that report a missing payload
    // themselves.
    foundation::json::Value PayloadOrNull() const {
        return _payload ? *_payload : foundation::json::Value();
    }
    // The payload when it is an object, else none.
    std::optional<foundation::json::Value> ObjectPayload() const;
    // Why there is no payload ("no payload", "a null payload", "not an object"); empty with one.
    const std::string& Problem() const { return _problem; }

private:
    std::optional<foundation::json::Value> _payload;
    std::string _problem;
};

}  // namespace core::network
