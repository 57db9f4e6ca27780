// The link grammar of DeepLinkManager on its own: no engine, no logging, so that the fuzz
// target builds it alone.

#include <string>
#include <string_view>
#include <vector>

#include "core/app/DeepLinkManager.h"
#include "platform/text/Hex.h"

namespace core::app {
namespace {

constexpr std::string_view kAttributionLinkKey = "af_dp";
constexpr std::string_view kMask = "******";

// Returns one piece more than there are separators, so the result is never empty: "a&&b" gives
// "a", "", "b", and an empty text gives one empty piece. Callers rely on that when they take the
// first piece unchecked. The pieces are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// %XX sequences become their bytes; a broken sequence stays as it is, "+" stays "+".
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%" or "%4" at the end is copied as it
        // stands. "%3D" becomes 3 * 16 + 13 = 61, which is "=".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = platform::text::HexDigitValue(text[i + 1]);
            const int low = platform::text::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, because a negative char would give an index outside kHex after the shift.
    for (unsigned char c : text) {
        // The "*" counts as plain so that the mask stays readable after a nested link is encoded
        // again.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~' ||
                           c == '*';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// Matches in any letter case, unlike the parser, which compares keys exactly; "DL=..." is
// therefore masked too.
bool IsDirectLoginKey(std::string_view key) {
    return key.size() == 2 && (key[0] == 'd' || key[0] == 'D') && (key[1] == 'l' || key[1] == 'L');
}

// A percent-encoded link, masked; unchanged text when it holds no hash.
std::string MaskedNestedLink(std::string_view encoded) {
    // MaskedLink leads back here through MaskedQuery for links nested deeper. The recursion ends
    // because each nested link is shorter than the one holding it, and decoding never lengthens a
    // text.
    const std::string decoded = PercentDecode(encoded);
    const std::string masked = DeepLinkManager::MaskedLink(decoded);
    // Encoding again could spell the same link differently, so the original text is kept when
    // nothing was masked.
    return masked == decoded ? std::string(encoded) : PercentEncode(masked);
}

// Works on the raw pairs instead of the parsed parameters, because links that the parser rejects
// are logged as well.
std::string MaskedQuery(std::string_view query) {
    std::string out;
    bool first = true;
    for (auto pair : Split(query, '&')) {
        if (!first) {
            out.push_back('&');
        }
        first = false;
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) {
            out.append(pair);
            continue;
        }
        const auto key = pair.substr(0, equals);
        // Everything after the first "=", including what the parser drops, so "dl=a=b" is masked
        // as a whole.
        const auto value = pair.substr(equals + 1);
        out.append(key).push_back('=');
        if (IsDirectLoginKey(key)) {
            out.append(kMask);
        } else if (key == kAttributionLinkKey) {
            // The parser reads the nested link up to the next "="; what follows is ignored
            // there but may still hold a hash, so both parts are masked on their own.
            const auto second = value.find('=');
            // Without a second "=" this takes the whole value. For "x%3Fdl%3D7" the decoded link
            // is "x?dl=7", and the result is "x%3Fdl%3D******".
            out += MaskedNestedLink(value.substr(0, second));
            if (second != std::string_view::npos) {
                out.push_back('=');
                out += MaskedNestedLink(value.substr(second + 1));
            }
        } else {
            out.append(value);
        }
    }
    return out;
}

}  // namespace

std::optional<DeepLinkManager::Parameters> DeepLinkManager::ParseParameters(std::string_view url) {
    const auto pieces = Split(url, '?');
    Parameters result;
    if (pieces.size() < 2) {
        // No "?" means a valid link without parameters, which callers can tell from the nullopt of
        // an invalid one.
        return result;
    }
    for (auto pair : Split(pieces[1], '&')) {
        const auto parts = Split(pair, '=');
        // This also rejects a link that ends in "?": its empty query still splits into one empty
        // pair.
        if (parts.size() < 2) {
            return std::nullopt;
        }
        const std::string key(parts[0]);
        if (key == kAttributionLinkKey) {
            // The decoded text is a temporary, which is enough because the result holds its own
            // strings.
            auto nested = ParseParameters(PercentDecode(parts[1]));
            if (!nested) {
                return std::nullopt;
            }
            // An earlier outer key wins over a nested one: "?a=1&af_dp=x%3Fa%3D2" gives a = 1. In
            // the reverse order the nested a is already in the result, and the outer one then
            // counts as repeated.
            for (auto& entry : *nested) {
                if (!Find(result, entry.first)) {
                    result.push_back(std::move(entry));
                }
            }
            continue;
        }
        if (Find(result, key)) {
            return std::nullopt;
        }
        result.emplace_back(key, std::string(parts[1]));
    }
    return result;
}

std::string DeepLinkManager::MaskedLink(std::string_view link) {
    const auto pieces = Split(link, '?');
    std::string out(pieces.front());
    // Masks every part after the first "?", although the parser reads just one, since the whole
    // link goes to the log.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        out.push_back('?');
        out += MaskedQuery(pieces[i]);
    }
    return out;
}

// Compares keys exactly and returns null when there is none. The pointer leads into parameters and
// is valid only until that list changes.
const std::string* DeepLinkManager::Find(const Parameters& parameters, std::string_view key) {
    for (const auto& [k, v] : parameters) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

}  // namespace core::app
