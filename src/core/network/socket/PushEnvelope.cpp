/*
 * Turns a raw socket message into an envelope that holds either a payload or the reason for having
 * none. Read settles the shape once, with ParsedText trying text payloads, and ObjectPayload then
 * filters that result.
 */
#include "core/network/socket/PushEnvelope.h"

#include <exception>
#include <utility>

namespace core::network {

namespace {

// A text payload that holds an object or array as its JSON text.
std::optional<foundation::json::Value> ParsedText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Plain words and JSON scalars such as "12" or "true" stop here and stay strings; a parse is
    // tried just for an opening brace or bracket.
    if (first == std::string::npos || (text[first] != '{' && text[first] != '[')) {
        return std::nullopt;
    }
    try {
        return foundation::json::Value::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

PushEnvelope PushEnvelope::Read(const foundation::json::Value& message) {
    PushEnvelope envelope;
    if (!message.IsObject()) {
        envelope._problem = "not an object";
        return envelope;
    }
    // The exact key wins when a message carries both spellings.
    auto payload = message.Find("payload");
    if (!payload) {
        payload = message.FindIgnoreCase("payload");
    }
    if (!payload) {
        envelope._problem = "no payload";
        return envelope;
    }
    if (payload->IsNull()) {
        envelope._problem = "a null payload";
        return envelope;
    }
    if (payload->IsString()) {
        if (auto parsed = ParsedText(payload->AsString())) {
            envelope._payload = std::move(parsed);
            return envelope;
        }
    }
    envelope._payload = std::move(payload);
    return envelope;
}

std::optional<foundation::json::Value> PushEnvelope::ObjectPayload() const {
    if (_payload && _payload->IsObject()) {
        return _payload;
    }
    return std::nullopt;
}

}  // namespace core::network
