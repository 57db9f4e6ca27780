#pragma once
// TextCodes: the small pieces that readers of escaped texts share (namespace
// foundation::TextCodes).
//
//   TextCodes::HexDigit('b');              // 11; -1 for no hex digit
//   TextCodes::AppendUtf8(out, 0x20AC);    // appends "€" as three bytes
//
// Rules: stateless; any thread.

#include <cstdint>
#include <string>

namespace foundation::TextCodes {

// The value of one hex digit (either case), or -1.
int HexDigit(char c);

// Appends the code point as UTF-8 (one to four bytes); the caller keeps it within U+10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code);

}  // namespace foundation::TextCodes
