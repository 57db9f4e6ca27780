#pragma once
// Culture rules for text (namespace platform::device): invariant upper case, and ordering and
// prefix tests by the current culture's collation (ICU), the way list filters and sorts of
// names need them.
//
//   ToUpperInvariant("straße");                 // "STRASSE"
//   CultureCompare("apple", "Banana") < 0;      // culture order, not byte order
//   CultureStartsWith("ÉCLAIR", "E\u0301");     // true: canonically equal prefix
//
// The current culture is DeviceLocale::LocaleId() at each call (the root collation when it
// names none). Strings are UTF-8; invalid sequences compare as replacement characters.
// CultureStartsWith is true when some prefix of the text (at a code point boundary) collates
// equal to the prefix; the empty prefix starts every text.
//
// Rules: main thread only (the collators are cached per culture).

#include <string>
#include <string_view>

namespace platform::device {

std::string ToUpperInvariant(std::string_view text);
// Negative, zero or positive as a sorts before, with or after b in the current culture.
int CultureCompare(std::string_view a, std::string_view b);
bool CultureStartsWith(std::string_view text, std::string_view prefix);

}  // namespace platform::device
