#include "core/network/requests/shop/ShopInitDataRequest.h"

#include <cstdint>

#include "core/network/transport/ApiEndpoints.h"
#include "foundation/TextCodes.h"

namespace core::network {

namespace {

using foundation::TextCodes::AppendUtf8;
using foundation::TextCodes::HexDigit;

// The four hex digits at text[at..at+4), or -1.
int ReadCodeUnit(const std::string& text, std::size_t at) {
    if (at + 4 > text.size()) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

char ControlOf(char escaped) {
    switch (escaped) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return escaped;
    }
}

}  // namespace

ShopInitDataRequest::ShopInitDataRequest()
    : GenericRequest(std::string(ApiEndpoints::ShopInitData), true, true, false) {}

std::string ShopInitDataRequest::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Up to the next backslash as it stands: most of the catalogue has none.
        const std::size_t slash = text.find('\\', i);
        if (slash == std::string::npos) {
            out.append(text, i);
            break;
        }
        out.append(text, i, slash - i);
        i = slash;
        if (i + 1 == text.size()) {
            out += text[i];
            break;
        }
        const char escaped = text[i + 1];
        if (escaped != 'u') {
            out += ControlOf(escaped);
            i += 2;
            continue;
        }
        const int unit = ReadCodeUnit(text, i + 2);
        if (unit < 0) {
            out += text[i];
            ++i;
            continue;
        }
        std::uint32_t code = static_cast<std::uint32_t>(unit);
        std::size_t consumed = 6;
        if (unit >= 0xD800 && unit < 0xDC00 && i + 7 < text.size() && text[i + 6] == '\\' &&
            text[i + 7] == 'u') {
            const int low = ReadCodeUnit(text, i + 8);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + static_cast<std::uint32_t>(low - 0xDC00);
                consumed = 12;
            }
        }
        AppendUtf8(out, code);
        i += consumed;
    }
    return out;
}

std::string ShopInitDataRequest::PreParseRawJson(std::string text) {
    return Unescape(text);
}

}  // namespace core::network
