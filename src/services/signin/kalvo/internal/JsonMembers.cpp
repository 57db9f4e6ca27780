/*
 * Turns an answer text into a JSON object and copies single members into the caller's variables,
 * reporting a wrong type through the return value.
 */
#include "services/signin/kalvo/internal/JsonMembers.h"

namespace services::signin::kalvo::internal {

using foundation::json::Value;

std::optional<Value> ParseObject(std::string_view text) {
    try {
        Value value = Value::Parse(text);
        if (value.IsObject()) {
            return value;
        }
    } catch (const foundation::json::ParseError&) {
    }
    // A failed parse and a well-formed non-object such as [1] both end here, so the caller sees no
    // difference.
    return std::nullopt;
}

bool ReadText(const Value& object, std::string_view key, std::string& out) {
    const auto member = object.Find(key);
    // True does not mean that a value was read: out is then still what the caller put in.
    if (!member || member->IsNull()) {
        return true;
    }
    if (!member->IsString()) {
        return false;
    }
    out = member->AsString();
    return true;
}

bool ReadFlag(const Value& object, std::string_view key, bool& out) {
    const auto member = object.Find(key);
    if (!member || member->IsNull()) {
        return true;
    }
    if (!member->IsBool()) {
        return false;
    }
    out = member->AsBool();
    return true;
}

}  // namespace services::signin::kalvo::internal
