#include "core/network/requests/shop/ShopInitDataRequest.h"

#include <cstdint>

#include "core/network/transport/ApiEndpoints.h"

namespace core::network {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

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

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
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
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char escaped = text[i + 1];
        if (escaped != 'u') {
            out += ControlOf(escaped);
            ++i;
            continue;
        }
        const int unit = ReadCodeUnit(text, i + 2);
        if (unit < 0) {
            out += text[i];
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
        i += consumed - 1;
    }
    return out;
}

std::string ShopInitDataRequest::PreParseRawJson(std::string text) {
    return Unescape(text);
}

}  // namespace core::network
