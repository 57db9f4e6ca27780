#pragma once
// DateTimeFormatInfo: how one culture writes dates and times, as patterns in the .NET-style
// letters that the display code uses (see DateTimeFormatter for the letters).
//
//   const auto& dtf = CultureInfo::Get("de-DE")->DateTimeFormat();
//   dtf.shortDatePattern;          // "dd.MM.yyyy"
//   dtf.shortTimePattern;          // "HH:mm"
//   dtf.GeneralShortPattern();     // "dd.MM.yyyy HH:mm"   (the "g" format)
//
// Rules: a plain value; copy it freely. Name lists are in calendar order: months January
// first, days Sunday first.

#include <array>
#include <string>

namespace platform::device {

struct DateTimeFormatInfo {
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string eraName = "A.D.";
    std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    // Short date and short time ("g").
    std::string GeneralShortPattern() const { return shortDatePattern + " " + shortTimePattern; }
    // Short date and long time ("G").
    std::string GeneralLongPattern() const { return shortDatePattern + " " + longTimePattern; }

    // The culture-independent format (the defaults above).
    static DateTimeFormatInfo Invariant() { return {}; }
};

}  // namespace platform::device
