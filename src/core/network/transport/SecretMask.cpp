#include "core/network/transport/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>

#include "core/network/transport/BaseRequest.h"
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

constexpr std::array<std::string_view, 15> kSecretKeys = {
    "password", "currentPassword", "newPassword",  "newPasswordRepeat", "accessToken",
    "idToken",  "token",           "refreshToken", "migrationToken",    "dl",
    "hash",     "receipt",         "signature",    "authCode",          "amazon_user_id"};

json::Value MaskTree(const json::Value& node);

// A game page's address carries its session in the query ("...&token=..."): the query is
// masked by key pattern, the rest kept.
json::Value MaskUrlQuery(const json::Value& node) {
    const std::string& text = node.AsString();
    const auto query = text.find('?');
    if (query == std::string::npos || text.find("://") > query) {
        return node;
    }
    return json::Value(text.substr(0, query + 1) +
                       MaskLooseText(std::string_view(text).substr(query + 1)));
}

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
    if (node.IsString()) {
        return MaskUrlQuery(node);
    }
    if (!node.IsObject()) {
        return node;
    }
    json::Value copy = json::Value::Object();
    node.ForEachMember([&](const std::string& key, const json::Value& value) {
        const bool session = EqualsIgnoreCase(key, "session");
        if (value.IsNull()) {
            copy.Set(key, value);
        } else if ((IsSessionKey(key) || session) && value.IsString()) {
            copy.Set(key, json::Value(MaskSession(value.AsString())));
        } else if (EqualsIgnoreCase(key, "email") && value.IsString()) {
            copy.Set(key, json::Value(MaskEmail(value.AsString())));
        } else if (session && value.IsObject()) {
            copy.Set(key, MaskSessionObject(value));  // a login answer's new session
        } else if (IsSecretKey(key) || IsSessionKey(key) || session) {
            // Whatever its shape: a list or a number under a session key is a secret too.
            copy.Set(key, json::Value(kMasked));
        } else {
            copy.Set(key, MaskTree(value));
        }
    });
    return copy;
}

// --- Masking by key pattern

enum class KeyKind { None, Secret, Session, Email };

// ASCII letters, digits and "_" (the C locale's isalnum), by table: the loose masking looks at
// every byte of every answer that is no JSON.
constexpr std::array<bool, 256> kWordChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    return table;
}();

bool IsWordChar(char c) {
    return kWordChars[static_cast<unsigned char>(c)];
}

// The words KindOf knows besides the secret keys.
constexpr std::array<std::string_view, 4> kOtherKeys = {"sessionId", "session", "id", "email"};

// The first letters of the words KindOf knows, as bits by word length: most words of a text
// are told apart by their length and first letter alone.
constexpr std::size_t kLongestKey = 32;
constexpr std::array<std::uint32_t, kLongestKey + 1> kKeyStarts = [] {
    std::array<std::uint32_t, kLongestKey + 1> starts{};
    const auto add = [&](std::string_view key) {
        starts[key.size()] |= std::uint32_t{1} << ((key[0] | 0x20) - 'a');
    };
    for (const auto key : kSecretKeys) {
        add(key);
    }
    for (const auto key : kOtherKeys) {
        add(key);
    }
    return starts;
}();

// The last letters of those words, as bits: the scan reads a word back from its end only when
// its last letter is one of them.
constexpr std::uint32_t kKeyEnds = [] {
    std::uint32_t ends = 0;
    const auto add = [&](std::string_view key) {
        ends |= std::uint32_t{1} << ((key.back() | 0x20) - 'a');
    };
    for (const auto key : kSecretKeys) {
        add(key);
    }
    for (const auto key : kOtherKeys) {
        add(key);
    }
    return ends;
}();

bool EndsAKey(char c) {
    const char letter = static_cast<char>(c | 0x20);
    return letter >= 'a' && letter <= 'z' && ((kKeyEnds >> (letter - 'a')) & 1) != 0;
}

KeyKind KindOf(std::string_view word) {
    const char first = static_cast<char>(word.empty() ? 0 : word[0] | 0x20);
    if (word.size() > kLongestKey || first < 'a' || first > 'z' ||
        ((kKeyStarts[word.size()] >> (first - 'a')) & 1) == 0) {
        return KeyKind::None;
    }
    if (IsSessionKey(word) || EqualsIgnoreCase(word, "session") || EqualsIgnoreCase(word, "id")) {
        return KeyKind::Session;
    }
    if (IsSecretKey(word)) {
        return KeyKind::Secret;
    }
    return EqualsIgnoreCase(word, "email") ? KeyKind::Email : KeyKind::None;
}

std::string MaskedValue(KeyKind kind, std::string_view value) {
    switch (kind) {
        case KeyKind::Session:
            return MaskSession(value);
        case KeyKind::Email:
            return MaskEmail(value);
        default:
            return std::string(kMasked);
    }
}

// The end of the bracketed value opening at `at` (past its closing bracket), or the text's end.
std::size_t SkipBracketed(std::string_view text, std::size_t at) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == '\\') {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

// The value after a key: text[start, end) is replaced by `masked`.
struct MaskedSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string masked;
};

// Whether the word starting at `at` is a key of ours followed by its separator (an optional
// closing quote, blanks, ":" or "="): then it is the next key, not the value of the one before.
// `quoted`: the word must fill the quotes that open before it.
bool NextKeyAt(std::string_view text, std::size_t at, bool quoted) {
    std::size_t end = at;
    while (end < text.size() && IsWordChar(text[end])) {
        ++end;
    }
    if (end == at || KindOf(text.substr(at, end - at)) == KeyKind::None ||
        (quoted && (end == text.size() || text[end] != text[at - 1]))) {
        return false;
    }
    if (end < text.size() && (text[end] == '"' || text[end] == '\'')) {
        ++end;
    }
    end = SkipBlanks(text, end);
    return end < text.size() && (text[end] == ':' || text[end] == '=');
}

// The value that follows the key ending at `keyEnd` (an optional closing quote, ":" or "=",
// blanks), masked; nothing when no value follows or it needs no masking here.
std::optional<MaskedSpan> ValueAfter(std::string_view text, std::size_t keyEnd, KeyKind kind) {
    std::size_t at = keyEnd;
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        ++at;
    }
    at = SkipBlanks(text, at);
    if (at >= text.size() || (text[at] != ':' && text[at] != '=')) {
        return std::nullopt;
    }
    at = SkipBlanks(text, at + 1);
    if (at >= text.size() || text.substr(at).starts_with("null")) {
        return std::nullopt;
    }
    const char first = text[at];
    if (first == '{' || first == '[') {
        if (kind != KeyKind::Secret) {
            return std::nullopt;  // a session object: its "id" is masked on its own
        }
        return MaskedSpan{at, SkipBracketed(text, at), std::string(kMasked)};
    }
    if (first == '"' || first == '\'') {
        std::size_t close = at + 1;
        while (close < text.size() && text[close] != first) {
            close += text[close] == '\\' ? 2 : 1;
        }
        close = std::min(close, text.size());
        if (NextKeyAt(text, at + 1, true)) {
            return std::nullopt;  // {"id": "token": "..."}
        }
        // A text that ends inside the value (cut short) has no closing quote to keep.
        return MaskedSpan{at + 1, close, MaskedValue(kind, text.substr(at + 1, close - at - 1))};
    }
    std::size_t end = at;
    while (end < text.size() &&
           std::string_view(",&;}]) \t\r\n\"'<").find(text[end]) == std::string_view::npos) {
        ++end;
    }
    if (end == at || NextKeyAt(text, at, false)) {
        return std::nullopt;  // no value, or the next key ("id= password=...")
    }
    return MaskedSpan{at, end, MaskedValue(kind, text.substr(at, end - at))};
}

// The session id this client holds, wherever it stands (a free text, an error message):
// shorter ones are not told apart from ordinary words.
std::string MaskKnownSecrets(std::string text) {
    const auto session = RequestContext::SessionId();
    if (!session || session->size() < 8) {
        return text;
    }
    const std::string masked = MaskSession(*session);
    for (auto at = text.find(*session); at != std::string::npos;
         at = text.find(*session, at + masked.size())) {
        text.replace(at, session->size(), masked);
    }
    return text;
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
    json::Value parsed;
    try {
        parsed = json::Value::Parse(text);
    } catch (const std::exception&) {
        return MaskLooseText(text);
    }
    return MaskKnownSecrets(MaskedDump(parsed));
}

std::string MaskedDump(const json::Value& value) {
    return MaskTree(value).Dump();
}

std::string MaskLooseText(std::string_view text) {
    // A value is masked only after a key and its separator, so the scan goes from separator to
    // separator (found by memchr) and reads back to the word before each: most bytes of a text
    // are never looked at one by one. The words are those of a scan from the start: each key
    // right before a separator, in order, except one inside a value masked already.
    std::string out;
    out.reserve(text.size());
    std::size_t written = 0;
    std::size_t colon = text.find(':');
    std::size_t equals = text.find('=');
    while (colon != std::string_view::npos || equals != std::string_view::npos) {
        const std::size_t separator = std::min(colon, equals);
        if (separator == colon) {
            colon = text.find(':', separator + 1);
        } else {
            equals = text.find('=', separator + 1);
        }
        // Back over the blanks and an optional closing quote to the word.
        std::size_t wordEnd = separator;
        while (wordEnd > 0 && (text[wordEnd - 1] == ' ' || text[wordEnd - 1] == '\t')) {
            --wordEnd;
        }
        if (wordEnd > 0 && (text[wordEnd - 1] == '"' || text[wordEnd - 1] == '\'')) {
            --wordEnd;
        }
        if (wordEnd == 0 || !EndsAKey(text[wordEnd - 1])) {
            continue;
        }
        // No key is longer than kLongestKey: a longer word is no key wherever it starts.
        std::size_t word = wordEnd;
        while (word > 0 && wordEnd - word <= kLongestKey && IsWordChar(text[word - 1])) {
            --word;
        }
        if (word < written) {
            continue;
        }
        const KeyKind kind = KindOf(text.substr(word, wordEnd - word));
        const auto value = kind == KeyKind::None ? std::nullopt : ValueAfter(text, wordEnd, kind);
        if (!value) {
            continue;
        }
        out.append(text.substr(written, value->start - written));
        out.append(value->masked);
        written = value->end;
    }
    out.append(text.substr(written));
    return out;
}

std::string CutForLog(std::string_view text) {
    if (text.size() <= kLogBodyLimit) {
        return std::string(text);
    }
    std::size_t cut = kLogBodyLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string ForLog(std::string_view text, const json::Value* parsed) {
    if (parsed) {
        return CutForLog(MaskKnownSecrets(MaskedDump(*parsed)));
    }
    if (text.size() <= kLogBodyLimit) {
        return MaskKnownSecrets(MaskLooseText(text));
    }
    // Masking the kept part is enough: a value cut at the end is masked as cut short.
    const std::string kept = CutForLog(text);
    const std::size_t keptBytes = kept.rfind("... (");
    return MaskKnownSecrets(MaskLooseText(std::string_view(kept).substr(0, keptBytes))) +
           kept.substr(keptBytes);
}

}  // namespace core::network::SecretMask
