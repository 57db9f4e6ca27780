// Feeds arbitrary text to the JSON reader and the secret masker. Besides crashes it checks
// that a masked text never holds a value that the input had under a secret key:
// - a JSON text masks to JSON of the same shape in which every non-null value under a secret
//   key reads "******", every session id is masked (its last four characters at most), and
//   every other value is kept;
// - a secret "key=value" (or key: "value") appended to any other text never shows its value.
//
// Input: [key selector][value up to the first "\n"]["\n" other text...]; the whole input is
// also masked as one text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/network/transport/SecretMask.h"
#include "foundation/json/JsonValue.h"

namespace json = foundation::json;
namespace mask = core::network::SecretMask;

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// `masked` is the masker's form of `original`.
void CheckMaskedTree(const json::Value& original, const json::Value& masked, bool inSession) {
    if (original.IsArray()) {
        Check(masked.IsArray() && masked.Size() == original.Size());
        for (std::size_t i = 0; i < original.Size(); ++i) {
            CheckMaskedTree(original.At(i), masked.At(i), false);
        }
        return;
    }
    if (!original.IsObject()) {
        Check(original.Dump() == masked.Dump());
        return;
    }
    Check(masked.IsObject() && masked.Keys() == original.Keys());
    for (const auto& key : original.Keys()) {
        const json::Value value = original[key];
        const json::Value out = masked[key];
        if ((mask::IsSessionKey(key) || (inSession && EqualsIgnoreCase(key, "id"))) &&
            value.IsString()) {
            Check(out.IsString() && out.AsString() == mask::MaskSession(value.AsString()));
        } else if (mask::IsSecretKey(key) && !value.IsNull()) {
            Check(out.IsString() && out.AsString() == mask::kMasked);
        } else {
            CheckMaskedTree(value, out, EqualsIgnoreCase(key, "session") && value.IsObject());
        }
    }
}

constexpr std::array<std::string_view, 8> kKeys = {
    "password", "token", "dl", "receipt", "migrationToken", "accessToken", "hash", "idToken"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    json::Value parsed;
    bool isJson = false;
    try {
        parsed = json::Value::Parse(input);
        isJson = true;
    } catch (const json::ParseError&) {
    }
    const std::string masked = mask::MaskJsonText(input);
    if (isJson) {
        CheckMaskedTree(parsed, json::Value::Parse(masked), false);
        Check(mask::ForLog(input, &parsed) == mask::CutForLog(masked));
    }
    Check(mask::CutForLog(input).size() <= mask::kLogBodyLimit + 32);

    if (size < 2) {
        return 0;
    }
    // A secret appended to other text, written as a form field or an almost-JSON member.
    const std::string_view rest = input.substr(1);
    const std::size_t newline = rest.find('\n');
    const std::string_view value = rest.substr(0, newline);
    std::string other(newline == std::string_view::npos ? std::string_view()
                                                        : rest.substr(newline));
    // Quotes in the other text could open a value that swallows the key; stars are the mask.
    for (char& c : other) {
        if (c == '"' || c == '\'' || c == '\\') {
            c = ' ';
        }
    }
    if (value.empty() || value.find_first_of("\"'\\*") != std::string_view::npos) {
        return 0;
    }
    const std::string_view key = kKeys[data[0] % kKeys.size()];
    const bool colon = (data[0] & 0x80) != 0;
    const std::string prefix = other + " " + std::string(key) + (colon ? "\": \"" : "=\"");
    if (mask::MaskLooseText(prefix + "\"").find(value) != std::string::npos) {
        return 0;  // the value stands in the text anyway
    }
    Check(mask::MaskLooseText(prefix + std::string(value) + "\"").find(value) == std::string::npos);
    return 0;
}
