#pragma once
// Base64: standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line breaks)
// of bytes, and back (namespace foundation).
//
//   std::string text = Base64::Encode(jpegBytes);          // for "imageBase64"
//   std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(text);
//
// Rules: stateless; any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // nullopt for text that is not padded standard Base64 (length a multiple of four, only
    // the alphabet, "=" only at the end).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace foundation
