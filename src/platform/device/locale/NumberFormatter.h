#pragma once
// NumberFormatter: writes numbers the way a culture's number formats do, for display texts.
//
//   const auto& nfi = CultureInfo::Get("de-DE")->NumberFormat();
//   NumberFormatter::FormatInteger(1234567, nfi);                 // "1.234.567"   ("N0")
//   NumberFormatter::FormatFixed(1234.5, 2, nfi);                 // "1.234,50"    ("N2")
//   NumberFormatter::FormatOptionalDecimals(999.99, 2, nfi);      // "999,99"      ("0.##")
//   NumberFormatter::FormatOptionalDecimals(4.1, 2, nfi);         // "4,1"
//   NumberFormatter::ToInvariantString(0.5);                      // "0.5"
//
// Rounding is done on the exact binary value of the double, halves away from zero, so 0.125
// to two decimals is 0.13 and 1.005 (stored as 1.00499999...) is 1.00. A result that rounds to
// zero carries no minus sign. Infinite values and NaN are written as "Infinity", "-Infinity"
// and "NaN" in every culture.
//
// Rules: pure functions, any thread.

#include <cstdint>
#include <string>

#include "platform/device/locale/NumberFormatInfo.h"

namespace platform::device {

class NumberFormatter {
public:
    // Whole number with group separators ("N0"), or plain digits when grouped is false.
    static std::string FormatInteger(std::int64_t value, const NumberFormatInfo& format,
                                     bool grouped = true);
    // Exactly `decimals` digits after the separator (0 to 15), grouped ("N<d>") or not ("F<d>").
    static std::string FormatFixed(double value, int decimals, const NumberFormatInfo& format,
                                   bool grouped = true);
    // At most `maxDecimals` digits (0 to 15), trailing zeros and a bare separator dropped, no
    // grouping: the custom pattern "0.##" for maxDecimals 2.
    static std::string FormatOptionalDecimals(double value, int maxDecimals,
                                              const NumberFormatInfo& format);
    // The shortest text that reads back as the same double, with a point and no grouping;
    // whole values have no fraction ("1", "0.5", "1E+20" is written "1e+20").
    static std::string ToInvariantString(double value);
};

}  // namespace platform::device
