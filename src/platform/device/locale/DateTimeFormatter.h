#pragma once
// DateTimeFormatter: writes a CivilDateTime with a .NET-style pattern in a culture.
//
//   auto de = CultureInfo::Get("de-DE");
//   DateTimeFormatter::Format(t, "d", *de);                          // "31.12.2023"
//   DateTimeFormatter::Format(t, "g", *de);                          // "31.12.2023 14:05"
//   DateTimeFormatter::Format(t, "yyyy-MM-ddTHH:mm:sszzz", *de);    // "2023-12-31T14:05:00+01:00"
//
// A pattern of one letter is a standard format: "d" short date, "D" long date, "t" short time,
// "T" long time, "g" short date and short time, "G" short date and long time, "f" long date
// and short time, "F" long date and long time, "s" sortable, "u" universal sortable, "o"/"O"
// round trip. Any other single letter is a format error.
//
// Longer patterns are custom: d dd (day) ddd dddd (day name); M MM (month) MMM MMMM (month
// name); y (year mod 100) yy (two digits) yyy+ (padded to the run length); h hh (12-hour) H HH
// (24-hour); m mm; s ss; f.. (fraction digits, up to 7) F.. (the same without trailing zeros,
// and without the point before them when nothing is left); t (first letter of AM/PM) tt; z zz
// zzz and K (offset from UTC); g (era); ":" and "/" (the culture's time and date separators);
// 'text' and "text" literal; \c one literal character; %c a one-letter custom pattern. Every
// other character is literal.
//
// Errors: an unknown standard format, an unclosed quote, a trailing "\" or "%", or more than
// seven fraction digits throw std::invalid_argument (a fault of the calling code, like a format
// error in .NET). Fields are printed as they are; an invalid date gets an empty day name.
//
// Rules: pure functions, any thread.

#include <string>
#include <string_view>

#include "platform/device/locale/CivilDateTime.h"

namespace platform::device {

class CultureInfo;

class DateTimeFormatter {
public:
    static std::string Format(const CivilDateTime& value, std::string_view pattern,
                              const CultureInfo& culture);
};

}  // namespace platform::device
