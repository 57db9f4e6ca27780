#include "core/network/transport/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "foundation/json/JsonValue.h"

namespace core::network::SecretMask {
namespace {

namespace json = foundation::json;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::array<std::string_view, 14> kSecretKeys = {
    "password", "currentPassword", "newPassword",  "newPasswordRepeat", "accessToken",
    "idToken",  "token",           "refreshToken", "migrationToken",    "dl",
    "hash",     "receipt",         "signature",    "authCode"};

json::Value MaskTree(const json::Value& node);

// {"id": "...", "validUntil": ...}: the id is a session id.
json::Value MaskSessionObject(const json::Value& session) {
    json::Value copy = MaskTree(session);
    if (const auto id = session.FindIgnoreCase("id"); id && id->IsString()) {
        for (const auto& key : session.Keys()) {
            if (EqualsIgnoreCase(key, "id")) {
                copy.Set(key, json::Value(MaskSession(id->AsString())));
            }
        }
    }
    return copy;
}

json::Value MaskTree(const json::Value& node) {
    if (node.IsArray()) {
        json::Value copy = json::Value::Array();
        for (std::size_t i = 0; i < node.Size(); ++i) {
            copy.Push(MaskTree(node.At(i)));
        }
        return copy;
    }
    if (!node.IsObject()) {
        return node;
    }
    json::Value copy = json::Value::Object();
    node.ForEachMember([&](const std::string& key, const json::Value& value) {
        if (IsSessionKey(key) && value.IsString()) {
            copy.Set(key, json::Value(MaskSession(value.AsString())));
        } else if (IsSecretKey(key) && !value.IsNull()) {
            copy.Set(key, json::Value(kMasked));
        } else if (EqualsIgnoreCase(key, "session") && value.IsObject()) {
            copy.Set(key, MaskSessionObject(value));  // a login answer's new session
        } else {
            copy.Set(key, MaskTree(value));
        }
    });
    return copy;
}

}  // namespace

bool IsSecretKey(std::string_view key) {
    return std::any_of(kSecretKeys.begin(), kSecretKeys.end(),
                       [&](std::string_view secret) { return EqualsIgnoreCase(secret, key); });
}

bool IsSessionKey(std::string_view key) {
    return EqualsIgnoreCase(key, "sessionId");
}

std::string MaskSession(std::string_view sessionId) {
    if (sessionId.size() < 8) {
        return std::string(kMasked);
    }
    return std::string(kMasked) + std::string(sessionId.substr(sessionId.size() - 4));
}

std::string MaskEmail(std::string_view email) {
    if (email.empty() || std::count(email.begin(), email.end(), '@') != 1) {
        return std::string(email);
    }
    const auto at = email.find('@');
    const std::string_view local = email.substr(0, at);
    if (local.size() < 3) {
        return std::string(email);
    }
    return "**" + std::string(local.substr(1, local.size() - 2)) + "**@" +
           std::string(email.substr(at + 1));
}

std::string MaskJsonText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    try {
        return MaskTree(json::Value::Parse(text)).Dump();
    } catch (const std::exception&) {
        return std::string(text);  // no key structure to mask: an error page, not our data
    }
}

}  // namespace core::network::SecretMask
