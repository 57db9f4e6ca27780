/*
 * Parses, cleans and cuts strings byte by byte, with character tests limited to ASCII. ToInt and
 * ToLong filter the text through WildStringToNumber and convert it with ParseOrZero, while ToFloat
 * has its own filter that keeps the point. The number parsers answer 0 instead of throwing.
 */
#include "foundation/extensions/Text.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/internal/Ascii.h"
#include "platform/device/clipboard/Clipboard.h"

namespace foundation::ExtensionMethods {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <class I>
I ParseOrZero(const std::string& digits) {
    // The whole string must be consumed and fit the type. An empty string or an overflow gives 0:
    // "99999999999" is 0 as int but parses as a 64-bit number.
    I value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace

std::string WildStringToNumber(std::string_view s) {
    // Only the part before the first point or comma counts, and everything but digits is dropped
    // from it, a minus sign included: "Level 12.5" gives "12".
    const auto cut = s.find_first_of(".,");
    if (cut != std::string_view::npos) {
        s = s.substr(0, cut);
    }
    std::string digits;
    for (char c : s) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    return digits;
}

int ToInt(std::string_view s) {
    return s.empty() ? 0 : ParseOrZero<int>(WildStringToNumber(s));
}

std::int64_t ToLong(std::string_view s) {
    return s.empty() ? 0 : ParseOrZero<std::int64_t>(WildStringToNumber(s));
}

float ToFloat(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    // Commas are dropped here rather than ending the number, so "1,234.5" reads as 1234.5. A
    // second point stops the parser early, the end check fails and the result is 0.
    std::string kept;
    for (char c : s) {
        if (IsDigit(c) || c == '.') {
            kept += c;
        }
    }
    float value = 0;
    auto [end, error] =
        std::from_chars(kept.data(), kept.data() + kept.size(), value, std::chars_format::fixed);
    return error == std::errc() && end == kept.data() + kept.size() ? value : 0.0f;
}

std::string RemoveSpecialCharacters(std::string_view input) {
    std::string kept;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        // Looks at the input, not at the kept text, because the quote itself is never kept:
        // "player's 5" becomes "player 5".
        const bool afterQuote = i > 0 && (input[i - 1] == '\'' || input[i - 1] == '"');
        if (afterQuote && (c == 's' || c == 'S')) {
            continue;
        }
        if (IsAsciiLetter(c) || IsDigit(c) || c == ' ') {
            kept += c;
        }
    }
    return kept;
}

std::string ReplaceInsensitive(std::string_view str, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without moving i forward, and the loop would
    // not end.
    if (from.empty()) {
        return std::string(str);
    }
    std::string result;
    std::size_t i = 0;
    while (i < str.size()) {
        if (str.size() - i >= from.size() &&
            internal::EqualsIgnoreCase(str.substr(i, from.size()), from)) {
            // Matches are taken from left to right without overlap, and the inserted text is not
            // searched again: replacing "aa" by "b" in "aAa" gives "ba".
            result += to;
            i += from.size();
        } else {
            result += str[i++];
        }
    }
    return result;
}

std::string FirstCharToLower(std::string_view input) {
    if (input.empty()) {
        throw std::invalid_argument("FirstCharToLower: the input is empty");
    }
    std::string result(input);
    result[0] = internal::ToLowerAscii(result[0]);
    return result;
}

void CopyToClipboard(std::string text) {
    platform::device::Clipboard::SetText(std::move(text));
}

std::string Truncate(std::string_view value, std::size_t maxLength) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Continuation bytes of UTF-8 do not start a character.
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) {
            // Cuts just before the character that would exceed the limit, so a multi-byte
            // character is never split: "aéb" with a limit of 2 keeps three bytes, "aé".
            if (count == maxLength) {
                return std::string(value.substr(0, i));
            }
            ++count;
        }
    }
    return std::string(value);
}

std::string ToJson(const nlohmann::ordered_json& target) {
    // Indents by two spaces and leaves non-ASCII text unescaped. The replace handler puts U+FFFD
    // in place of invalid UTF-8, where the default handler would throw.
    return target.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace foundation::ExtensionMethods
