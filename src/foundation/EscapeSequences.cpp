/*
 * Resolves backslash escapes in one pass from left to right, copying other characters unchanged.
 * Single-letter escapes are settled in a switch, and the numeric, control and literal forms in the
 * chain after it. Escapes that name a code are turned into a number and appended as UTF-8. The
 * first unreadable escape ends the pass with no result, so no partial text gets out.
 */
#include "foundation/EscapeSequences.h"

#include <cctype>
#include <cstdint>

#include "foundation/TextCodes.h"

namespace foundation::EscapeSequences {

namespace {

using foundation::TextCodes::AppendUtf8;
using foundation::TextCodes::HexDigit;

// The value of `count` hex digits at `at`; none when they are not all there.
std::optional<std::uint32_t> Hex(std::string_view text, std::size_t at, std::size_t count) {
    // Keeps the digit loop inside the text; a cut-off sequence is refused here.
    if (at + count > text.size()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int digit = HexDigit(text[at + i]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

}  // namespace

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    // No escape is shorter than the text it yields, so the input's length is enough.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            return std::nullopt;
        }
        const char e = text[i + 1];
        // From here i points past the escape letter; each branch below must advance it over just
        // the characters it uses.
        i += 2;
        switch (e) {
            case 'a':
                // This continue belongs to the while loop, so it skips the chain below.
                out += '\a';
                continue;
            case 'b':
                out += '\b';
                continue;
            case 't':
                out += '\t';
                continue;
            case 'n':
                out += '\n';
                continue;
            case 'v':
                out += '\v';
                continue;
            case 'f':
                out += '\f';
                continue;
            case 'r':
                out += '\r';
                continue;
            case 'e':
                out += '\x1B';
                continue;
            default:
                break;
        }
        if (e == 'u') {
            auto code = Hex(text, i, 4);
            if (!code) {
                return std::nullopt;
            }
            i += 4;
            if (IsHighSurrogate(*code)) {
                const auto low = i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u'
                                     ? Hex(text, i + 2, 4)
                                     : std::nullopt;
                if (low && IsLowSurrogate(*low)) {
                    *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    i += 6;
                } else {
                    *code = kReplacement;
                }
            } else if (IsLowSurrogate(*code)) {
                *code = kReplacement;
            }
            AppendUtf8(out, *code);
        } else if (e == 'x') {
            const auto code = Hex(text, i, 2);
            if (!code) {
                return std::nullopt;
            }
            i += 2;
            AppendUtf8(out, *code);
        } else if (e >= '0' && e <= '7') {
            std::uint32_t code = static_cast<std::uint32_t>(e - '0');
            // Takes up to two more octal digits: \101 goes 1, 8, 65, the letter A. Three digits
            // can reach 511, so the mask below keeps the low 8 bits.
            for (int more = 0; more < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7';
                 ++more, ++i) {
                code = code * 8 + static_cast<std::uint32_t>(text[i] - '0');
            }
            AppendUtf8(out, code & 0xFF);
        } else if (e == 'c') {
            if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) {
                return std::nullopt;
            }
            // Upper-casing makes \ca and \cA alike: 'A' - '@' is 1.
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])) - '@');
            // Steps over the control letter, which would otherwise be copied as text too.
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(e))) {
            return std::nullopt;
        } else {
            out += e;
        }
    }
    return out;
}

}  // namespace foundation::EscapeSequences
