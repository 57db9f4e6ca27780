/*
 * Turns a date and time into text by walking a pattern one run of equal characters at a time.
 * Format first expands a one-letter pattern through StandardPattern, so standard and custom
 * formats end in the same loop in FormatCustom. Names, designators and separators come from the
 * culture's DateTimeFormatInfo, the numbers from the value itself. A malformed pattern throws, so
 * the caller gets no partial text.
 */
#include "platform/device/locale/DateTimeFormatter.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/device/locale/CultureInfo.h"

namespace platform::device {
namespace {

// The width counts digits without the sign, and longer numbers are not cut: -5 at width 2 is
// "-05", 2023 at width 3 is "2023".
std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

// The first code point of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    std::size_t n = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut falls after the whole
    // character and not inside it.
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        ++n;
    }
    return text.substr(0, n);
}

std::string Offset(int minutes, std::size_t run) {
    // The sign comes from the full minute count because the hours alone would lose it: -30 gives
    // "-00:30". Runs of one or two letters leave the minutes out, so -330 is "-5", "-05" or
    // "-05:30".
    const char sign = minutes < 0 ? '-' : '+';
    const int magnitude = std::abs(minutes);
    const int hours = magnitude / 60;
    if (run == 1) {
        return sign + std::to_string(hours);
    }
    if (run == 2) {
        return sign + Padded(hours, 2);
    }
    return sign + Padded(hours, 2) + ":" + Padded(magnitude % 60, 2);
}

std::string StandardPattern(char letter, const DateTimeFormatInfo& dtf) {
    switch (letter) {
        case 'd':
            return dtf.shortDatePattern;
        case 'D':
            return dtf.longDatePattern;
        case 't':
            return dtf.shortTimePattern;
        case 'T':
            return dtf.longTimePattern;
        case 'g':
            return dtf.GeneralShortPattern();
        case 'G':
            return dtf.GeneralLongPattern();
        case 'f':
            return dtf.longDatePattern + " " + dtf.shortTimePattern;
        case 'F':
            return dtf.longDatePattern + " " + dtf.longTimePattern;
        case 's':
            // The colons are quoted because a bare ":" would be replaced by the culture's time
            // separator; quoted, this form reads the same in each culture.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffzzz";
        default:
            throw std::invalid_argument(std::string("unknown standard date format '") + letter +
                                        "'");
    }
}

std::string FormatCustom(const CivilDateTime& t, std::string_view p,
                         const DateTimeFormatInfo& dtf) {
    std::string out;
    const bool valid = t.IsValid();
    std::size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        // n is the number of pattern characters this step consumes. It starts as the run length;
        // cases that take one character at a time reset it to 1, so "::" writes two separators.
        std::size_t n = 1;
        while (i + n < p.size() && p[i + n] == c) {
            ++n;
        }
        switch (c) {
            case 'd':
                if (n <= 2) {
                    out += Padded(t.day, n);
                } else {
                    const auto& names = n == 3 ? dtf.abbreviatedDayNames : dtf.dayNames;
                    // The validity check comes before DayOfWeek is used as an index; an invalid
                    // date leaves the name out while its numeric fields are still printed.
                    out += valid ? names[static_cast<std::size_t>(t.DayOfWeek())] : "";
                }
                break;
            case 'M':
                if (n <= 2) {
                    // The numeric form prints even an out-of-range month, whereas the name forms
                    // write nothing for it, which keeps the list index within 0 to 11.
                    out += Padded(t.month, n);
                } else if (t.month >= 1 && t.month <= 12) {
                    const auto& names = n == 3 ? dtf.abbreviatedMonthNames : dtf.monthNames;
                    out += names[static_cast<std::size_t>(t.month - 1)];
                }
                break;
            case 'y':
                // For 2005, "y" gives "5", "yy" gives "05", "yyy" gives "2005" and "yyyyy" gives
                // "02005".
                out += n == 1 ? std::to_string(t.year % 100)
                              : Padded(n == 2 ? t.year % 100 : t.year, n);
                break;
            case 'h': {
                // Hours 0 and 12 both read 12 on a twelve-hour clock; 13 becomes 1.
                const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
                out += Padded(h12, n >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                out += Padded(t.hour, n >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Padded(t.minute, n >= 2 ? 2 : 1);
                break;
            case 's':
                out += Padded(t.second, n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                if (n > 7) {
                    throw std::invalid_argument("more than seven fraction digits in a date format");
                }
                // Milliseconds are scaled to seven fraction digits and then cut, not rounded: 45
                // ms is "0450000", so "ff" writes "04". The padding keeps the leading zero that
                // gives the digits their place value.
                std::string digits = Padded(static_cast<long long>(t.millisecond) * 10000, 7);
                digits.resize(n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') {
                        digits.pop_back();
                    }
                    // The point was already written by an earlier step, so it is taken back from
                    // the output: "ss.FFF" at 7 seconds and 0 ms gives "07".
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string& designator = t.hour < 12 ? dtf.amDesignator : dtf.pmDesignator;
                out += n == 1 ? FirstCharacter(designator) : designator;
                break;
            }
            case 'z':
                out += Offset(t.utcOffsetMinutes, n);
                break;
            case 'K':
                // Uses the "zzz" form, and a repeated "K" writes the offset again.
                out += Offset(t.utcOffsetMinutes, 3);
                n = 1;
                break;
            case 'g':
                // The whole run is consumed, so "g" and "gg" both write the era once.
                out += dtf.eraName;
                break;
            case ':':
                out += dtf.timeSeparator;
                n = 1;
                break;
            case '/':
                out += dtf.dateSeparator;
                n = 1;
                break;
            case '\'':
            case '"': {
                // Copies up to the matching quote; the other kind of quote is plain text inside,
                // and a backslash lets the closing kind appear as text.
                std::size_t k = i + 1;
                bool closed = false;
                while (k < p.size()) {
                    if (p[k] == '\\' && k + 1 < p.size()) {
                        out += p[k + 1];
                        k += 2;
                        continue;
                    }
                    if (p[k] == c) {
                        closed = true;
                        break;
                    }
                    out += p[k++];
                }
                if (!closed) {
                    throw std::invalid_argument("unclosed quote in a date format");
                }
                // Replaces the run length with the span from the opening to the closing quote: 'T'
                // consumes 3 characters, and an empty pair consumes 2 and writes nothing.
                n = k + 1 - i;
                break;
            }
            case '\\':
                if (i + 1 >= p.size()) {
                    throw std::invalid_argument("date format ends with a backslash");
                }
                out += p[i + 1];
                n = 2;
                break;
            case '%':
                if (i + 1 >= p.size()) {
                    throw std::invalid_argument("date format ends with '%'");
                }
                // Only the percent sign is skipped, so the next letter is read as a custom one:
                // "%d" has two characters, misses the standard lookup in Format and writes the day
                // number.
                n = 1;
                break;
            default:
                out += c;
                n = 1;
                break;
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string DateTimeFormatter::Format(const CivilDateTime& value, std::string_view pattern,
                                      const CultureInfo& culture) {
    const auto& dtf = culture.DateTimeFormat();
    if (pattern.size() == 1) {
        // Goes to FormatCustom and not back to Format, so an expanded pattern that is itself one
        // letter long is not looked up as a standard format.
        return FormatCustom(value, StandardPattern(pattern[0], dtf), dtf);
    }
    return FormatCustom(value, pattern, dtf);
}

}  // namespace platform::device
