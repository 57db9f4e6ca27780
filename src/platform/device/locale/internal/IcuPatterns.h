#pragma once
// Conversion of ICU date and time patterns (CLDR letters) into the .NET-style pattern letters
// our display code reads. Kept apart from CultureInfo so that the mapping is tested on its own.
//
// The mapping, field by field (n = length of the run of one letter):
//   G        -> "g"                    era
//   y, u, Y  -> "yyyy"                 the year, always four digits: the short date patterns of
//                                      the cultures we show use four-digit years, where ICU's
//                                      short style often has "yy" or "y"
//   M, L     -> "M", "MM", "MMM", "MMMM" (n = 1, 2, 3, 4 or more)
//   d        -> "d" (n = 1), "dd"
//   E, e, c  -> "ddd" (n <= 3), "dddd" day of the week
//   a, b, B  -> "tt"                   AM/PM designator
//   h, K     -> "h" / "hh"             12-hour clock
//   H, k     -> "H" / "HH"             24-hour clock
//   m, s     -> "m"/"mm", "s"/"ss"
//   S        -> "f" repeated n (at most 7)
//   z, Z, O, v, V, x, X -> "zzz"       UTC offset
//   any other letter (quarters, weeks, day of year ...) is dropped.
// Literal text ('quoted' in ICU, and every non-letter) stays literal: "/" and ":" are written
// bare, so that they take the culture's date and time separators as in .NET patterns; text
// holding letters or quote marks is quoted. The narrow and the plain no-break space that CLDR
// puts before AM/PM become a plain space, as .NET shows them.
//
// Rules: pure functions, any thread. Input and output are UTF-8.

#include <string>
#include <string_view>

namespace platform::device::internal {

std::string IcuPatternToDotNet(std::string_view icuPattern);

// The first run of literal characters between two fields of an ICU pattern ("." for
// "dd.MM.yy"), or `fallback` when the pattern has none.
std::string FirstSeparator(std::string_view icuPattern, std::string_view fallback);

}  // namespace platform::device::internal
