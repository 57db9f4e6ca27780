#pragma once
// Masking of secrets in everything the backend connection logs.
//
// Bodies are masked field by field (RequestPostData::ToJsonDataSave); answer texts are masked
// by key wherever the key stands in the JSON tree, whatever the value's shape: a text under
// "sessionId" or "session" as a session id, the "id" of a "session" object (a login answer's
// new session) as one, any other non-null value under a secret or session key as a whole; the query
// of a URL value ("...?game=b&token=...") is masked by key pattern. A session id keeps its last
// four characters so that two sessions can be told apart in a log; every other secret reads
// "******".
//
// Text that is no JSON (an almost-JSON answer, an error page, a form) has no tree to walk, so
// it is masked by key pattern: a secret key, a session key ("sessionId", "session", "id") or
// "email", as a word, then ":" or "=" (the key may be quoted), then a quoted or bare value,
// also when the text ends inside it. That masks more than the tree does (every "id"), which
// is the safe side for text that cannot be read.
//
// Whatever the text, the session id this client holds (RequestContext::SessionId, eight or
// more characters) is masked wherever it appears, as a session id.
//
// Every body that goes into a log line is cut to kLogBodyLimit bytes followed by
// "... (N bytes)", N being the whole body's size.
//
//   Log::Print("Result: " + path + " => " + SecretMask::ForLog(body, parsed));

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::json {
class Value;
}

namespace core::network::SecretMask {

inline constexpr std::string_view kMasked = "******";

// True for keys whose values are never logged (compared without regard to case).
bool IsSecretKey(std::string_view key);
bool IsSessionKey(std::string_view key);
// "******" followed by the last four characters (all masked when shorter than eight).
std::string MaskSession(std::string_view sessionId);
// The e-mail rule of logged bodies: "abcd@x.org" becomes "**bc**@x.org".
std::string MaskEmail(std::string_view email);
// A JSON text with every secret value masked; a text that is no JSON is masked by pattern.
// Both also mask the session id held.
std::string MaskJsonText(std::string_view text);
// A parsed JSON value with every secret value masked, written as JSON.
std::string MaskedDump(const foundation::json::Value& value);
// A text masked by key pattern (see above).
std::string MaskLooseText(std::string_view text);

inline constexpr std::size_t kLogBodyLimit = 4096;
// At most kLogBodyLimit bytes (never inside a UTF-8 character), then "... (N bytes)".
std::string CutForLog(std::string_view text);
// The log form of a body: `parsed` is its parse, or null when it is no JSON.
std::string ForLog(std::string_view text, const foundation::json::Value* parsed);

}  // namespace core::network::SecretMask
