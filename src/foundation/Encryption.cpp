#include "foundation/Encryption.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace foundation {
namespace {

std::string Digest(const EVP_MD* md, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return Encryption::ByteArrayToHexadecimalString(std::span<const std::uint8_t>(digest, length));
}

}  // namespace

std::string Encryption::GetMD5Hash(std::string_view plainText) {
    return Digest(EVP_md5(), plainText);
}

std::string Encryption::GetSHA1Hash(std::string_view plainText) {
    return Digest(EVP_sha1(), plainText);
}

std::string Encryption::ByteArrayToHexadecimalString(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace foundation
