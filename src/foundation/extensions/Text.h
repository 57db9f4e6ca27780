#pragma once
// Text helpers (namespace foundation::ExtensionMethods): lenient number parsing of user and
// backend texts, cleaning, case-insensitive replacement, truncation, the clipboard and JSON
// text.
//
//   ExtensionMethods::ToInt("1,234");                // 1: the fraction part goes first
//   ExtensionMethods::ToInt("12abc3");               // 123
//   ExtensionMethods::ToFloat("1.5");                // 1.5
//   ExtensionMethods::RemoveSpecialCharacters("Joe's Bar!");   // "Joe Bar"
//
// The text-to-number conversions never throw: what does not parse gives 0.
// Rules: stateless but for the clipboard (main thread only); any thread otherwise. Texts are
// UTF-8; case folding is ASCII.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace foundation::ExtensionMethods {

// Drops everything from the first "." or "," on, then every character that is not 0-9.
std::string WildStringToNumber(std::string_view s);
// 0 for an empty text; else WildStringToNumber, then a 32-bit parse; 0 when that fails
// (nothing left, too large).
int ToInt(std::string_view s);
// As ToInt, 64-bit.
std::int64_t ToLong(std::string_view s);
// 0 for an empty text; else every character but 0-9 and "." is dropped, then a parse; 0 when
// that fails ("1.2.3", ".").
float ToFloat(std::string_view s);

// Keeps only the letters a-z and A-Z, the digits and blanks, and also drops an "s" (either
// case) that directly follows an apostrophe or a double quote.
std::string RemoveSpecialCharacters(std::string_view input);
// Every occurrence of `from`, compared ignoring case, replaced by `to`; an empty `from`
// changes nothing.
std::string ReplaceInsensitive(std::string_view str, std::string_view from, std::string_view to);
// The first character in lower case; std::invalid_argument for an empty input.
std::string FirstCharToLower(std::string_view input);
// The first maxLength characters (code points), or the value when it is not longer.
std::string Truncate(std::string_view value, std::size_t maxLength);
// Puts the text on the device's clipboard.
void CopyToClipboard(std::string text);
// Indented JSON text (two blanks).
std::string ToJson(const nlohmann::ordered_json& target);

}  // namespace foundation::ExtensionMethods
