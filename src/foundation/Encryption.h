#pragma once
// Encryption: the digests that name cache files (namespace foundation). Despite the name
// nothing here encrypts; the results are lower-case hex texts.
//
//   std::string name = Encryption::GetMD5Hash("cdn.example.com/images/a.png");  // 32 digits
//   auto digest = Encryption::GetSHA256Digest(verifier);                        // 32 bytes
//   Encryption::FillRandom(bytes);                 // from the system's secure random source
//
// Rules: stateless; any thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace foundation {

class Encryption {
public:
    // MD5 of the text's bytes (UTF-8) as 32 lower-case hex digits.
    static std::string GetMD5Hash(std::string_view plainText);
    // SHA-1 of the text's bytes (UTF-8) as 40 lower-case hex digits.
    static std::string GetSHA1Hash(std::string_view plainText);
    // SHA-256 of the text's bytes (UTF-8), the raw digest.
    static std::array<std::uint8_t, 32> GetSHA256Digest(std::string_view plainText);
    // Fills `bytes` from the system's cryptographically secure random source; false when the
    // source failed (the bytes are then not to be used).
    static bool FillRandom(std::span<std::uint8_t> bytes);
    // Two lower-case hex digits per byte, in order.
    static std::string ByteArrayToHexadecimalString(std::span<const std::uint8_t> bytes);
};

}  // namespace foundation
