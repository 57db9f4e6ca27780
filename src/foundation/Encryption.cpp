/*
 * Wraps OpenSSL's one-shot digests and its random source. The MD5 and SHA-1 calls share one helper
 * that hashes and then formats as hex, while SHA-256 hands back raw bytes. A failed digest throws,
 * but a failed random fill is reported by the return value, which callers must check.
 */
#include "foundation/Encryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

#include <algorithm>
#include <stdexcept>

namespace foundation {
namespace {

std::string Digest(const EVP_MD* md, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, md, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    // Only the first length bytes were written: 16 for MD5, 20 for SHA-1.
    return Encryption::ByteArrayToHexadecimalString(std::span<const std::uint8_t>(digest, length));
}

}  // namespace

std::string Encryption::GetMD5Hash(std::string_view plainText) {
    return Digest(EVP_md5(), plainText);
}

std::string Encryption::GetSHA1Hash(std::string_view plainText) {
    return Digest(EVP_sha1(), plainText);
}

std::array<std::uint8_t, 32> Encryption::GetSHA256Digest(std::string_view plainText) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(plainText.data(), plainText.size(), digest.data(), &length, EVP_sha256(),
                   nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("digest failed");
    }
    return digest;
}

// RAND_bytes takes an int count, so larger spans are filled in chunks of at most INT_MAX. An empty
// span succeeds without a call.
bool Encryption::FillRandom(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
        if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) {
            return false;
        }
        bytes = bytes.subspan(chunk);
    }
    return true;
}

std::string Encryption::ByteArrayToHexadecimalString(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // High half first: 0xAF gives "a", then "f".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace foundation
