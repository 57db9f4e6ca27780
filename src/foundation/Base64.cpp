/*
 * Converts bytes to padded Base64 text and back by way of OpenSSL's block functions. Encoding
 * sizes the text first and lets OpenSSL fill it. Decoding checks length, padding and alphabet
 * itself before OpenSSL sees the text, then cuts off the bytes that stand for padding.
 */
#include "foundation/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace foundation {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Four characters per started group of three bytes: 1 byte gives 4 * ((1 + 2) / 3) = 4.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) {
        return text;
    }
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(written, 0)));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    const auto padding = text.find('=');
    if (padding != std::string_view::npos &&
        (text.size() - padding > 2 ||
         text.find_first_not_of('=', padding) != std::string_view::npos)) {
        return std::nullopt;
    }
    // EVP_DecodeBlock skips surrounding whitespace, so it alone would accept text this check
    // refuses.
    const bool alphabet = std::all_of(
        text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(padding, text.size())),
        [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '+' || c == '/';
        });
    if (!alphabet) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    if (text.empty()) {
        return bytes;
    }
    const int written =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // OpenSSL counts padding as zero bytes: "QQ==" yields 3, less 2 leaves 1.
    const std::size_t pad = padding == std::string_view::npos ? 0 : text.size() - padding;
    bytes.resize(static_cast<std::size_t>(written) - pad);
    return bytes;
}

}  // namespace foundation
