#pragma once
// Masking of secrets in everything the backend connection logs.
//
// Bodies are masked field by field (RequestPostData::ToJsonDataSave); answer texts are masked
// by key wherever the key stands in the JSON tree, and the "id" of a "session" object (a login
// answer's new session) as a session id. A session id keeps its last four characters
// so that two sessions can be told apart in a log; every other secret reads "******".

#include <string>
#include <string_view>

namespace core::network::SecretMask {

inline constexpr std::string_view kMasked = "******";

// True for keys whose values are never logged (compared without regard to case).
bool IsSecretKey(std::string_view key);
bool IsSessionKey(std::string_view key);
// "******" followed by the last four characters (all masked when shorter than eight).
std::string MaskSession(std::string_view sessionId);
// The e-mail rule of logged bodies: "abcd@x.org" becomes "**bc**@x.org".
std::string MaskEmail(std::string_view email);
// A JSON text with every secret value masked; a text that is no JSON is returned unchanged.
std::string MaskJsonText(std::string_view text);

}  // namespace core::network::SecretMask
