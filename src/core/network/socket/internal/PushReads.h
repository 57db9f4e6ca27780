#pragma once
// Reads of push messages shared by the main socket's parsers: members that are absent or null
// count as missing, typed reads fail with the member's path in the message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base/Wallet.h"
#include "foundation/json/JsonMapping.h"

namespace core::network::internal {

// A malformed push: the rest of the message is not handled.
class MalformedPush : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::optional<foundation::json::Value> Member(const foundation::json::Value& object,
                                                     std::string_view key) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    auto value = object.Find(key);
    if (!value || value->IsNull()) {
        return std::nullopt;
    }
    return value;
}

inline foundation::json::Value RequireMember(const foundation::json::Value& object,
                                             std::string_view key, std::string_view path) {
    auto value = Member(object, key);
    if (!value) {
        throw MalformedPush(std::string(path) + " lacks \"" + std::string(key) + "\"");
    }
    return *value;
}

// An object or array with content.
inline bool HasContent(const foundation::json::Value& value) {
    return (value.IsObject() || value.IsArray()) && value.Size() > 0;
}

// Log lines quote at most this much of a bad value.
inline constexpr std::size_t kQuotedValueLength = 120;

template <class T>
T ReadAs(const foundation::json::Value& value, std::string_view path) {
    try {
        return foundation::json::Read<T>(value, path);
    } catch (const std::exception& e) {
        std::string text = value.Dump();
        if (text.size() > kQuotedValueLength) {
            text = text.substr(0, kQuotedValueLength) + "...";
        }
        throw MalformedPush(std::string(path) + " cannot be read (" + e.what() + "): " + text);
    }
}

template <class T>
T& Require(T* service, std::string_view what) {
    if (service == nullptr) {
        throw std::logic_error(std::string("no ") + std::string(what) + " for the main socket");
    }
    return *service;
}

// A wallet object: "chips" required, "real" 0 when absent.
inline Wallet ReadWallet(const foundation::json::Value& wallet, std::string_view path) {
    if (!wallet.IsObject()) {
        throw MalformedPush(std::string(path) + " is not an object");
    }
    Wallet result;
    result.Chips =
        ReadAs<std::int64_t>(RequireMember(wallet, "chips", path), std::string(path) + ".chips");
    if (auto real = Member(wallet, "real")) {
        result.Real = ReadAs<std::int32_t>(*real, std::string(path) + ".real");
    }
    return result;
}

}  // namespace core::network::internal
