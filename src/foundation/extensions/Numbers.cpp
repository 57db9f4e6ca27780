/*
 * Turns numbers into clamped, remapped or checked numbers and into text. The percent helpers clamp
 * first and scale afterwards, and the two integer variants build on ToPercent and differ only in
 * how they round. Both ToStringInvariant overloads go through GeneralText, which takes the digits
 * from std::to_chars and places the decimal point itself. Nothing is kept between calls; ToInt and
 * ToRoman throw for numbers outside their range.
 */
#include "foundation/extensions/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace foundation::ExtensionMethods {
namespace {

// The shortest round-trip digits of a finite, non-zero value, formatted like the general
// numeric format: fixed notation for decimal exponents in (-5, limit), exponent form otherwise.
template <class F>
std::string GeneralText(F value, int exponentLimit) {
    // NaN and the infinities must leave here: to_chars writes them without an exponent part, which
    // the parsing below relies on.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero compares equal to 0 too, so it gives "0" without a sign.
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    // Scientific form without a precision gives the shortest round-trip digits in one fixed shape,
    // d.ddde+XX: 1234.5 becomes "1.2345e+03". The 64 bytes are ample for that, so the error code
    // is not checked.
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    // Collects the mantissa without sign and point, "12345" for 1234.5; the exponent alone then
    // says where the point belongs.
    for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    // The copy into a string gives atoi its terminating zero; it reads the sign as well, so "+03"
    // is 3 and "-04" is -4.
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < exponentLimit) {
        if (exponent < 0) {
            // For 0.00012 the digits are "12" and the exponent is -4, so three zeros follow the
            // point.
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            // An exponent of n means n + 1 digits before the point. 1500000 has digits "15" and
            // exponent 6, so five zeros are appended; 1234.5 has exponent 3 and is split after
            // four digits.
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits + std::string(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += "." + digits.substr(1);
    }
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits: 1E-05, but 1E+15.
    if (magnitude < 10) {
        out += "0";
    }
    out += std::to_string(magnitude);
    return out;
}

}  // namespace

float ToFloatPercent(int percent) {
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

float ToPercent(float n) {
    return std::clamp(n, 0.0f, 1.0f) * 100.0f;
}

int ToPercentFloored(float n) {
    return static_cast<int>(std::floor(ToPercent(n)));
}

int ToPercentRound(float n) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(ToPercent(n)));
}

// minIn and maxIn must differ, as their difference is the divisor. Values outside the input range
// extrapolate: from 0..10 to 100..200, 5 gives 150 and 15 gives 250.
float Remap(float value, float minIn, float maxIn, float minOut, float maxOut) {
    return (value - minIn) / (maxIn - minIn) * (maxOut - minOut) + minOut;
}

int ToInt(double d) {
    const double floored = std::floor(d);
    // The test is negated so that NaN, for which both comparisons are false, throws too. Flooring
    // comes first, so 2147483647.5 still fits while -2147483648.5 does not.
    if (!(floored >= static_cast<double>(std::numeric_limits<int>::min()) &&
          floored <= static_cast<double>(std::numeric_limits<int>::max()))) {
        throw std::overflow_error("Value was either too large or too small for an Int32");
    }
    return static_cast<int>(floored);
}

float ToFloat(double d) {
    return static_cast<float>(d);
}

std::string ToStringInvariant(float value) {
    return GeneralText(value, 7);
}

std::string ToStringInvariant(double value) {
    return GeneralText(value, 15);
}

std::string ToRoman(int number) {
    if (number < 0 || number >= 4000) {
        throw std::out_of_range("Insert value betwheen 1 and 3999");
    }
    // The order must stay descending, with the subtractive pairs as entries of their own: the
    // greedy loop takes the largest value that fits, so 1994 becomes M, CM, XC, IV. 0 matches no
    // entry and gives an empty string.
    static constexpr std::array<std::pair<int, const char*>, 13> kNumerals{{{1000, "M"},
                                                                            {900, "CM"},
                                                                            {500, "D"},
                                                                            {400, "CD"},
                                                                            {100, "C"},
                                                                            {90, "XC"},
                                                                            {50, "L"},
                                                                            {40, "XL"},
                                                                            {10, "X"},
                                                                            {9, "IX"},
                                                                            {5, "V"},
                                                                            {4, "IV"},
                                                                            {1, "I"}}};
    std::string roman;
    for (const auto& [value, numeral] : kNumerals) {
        while (number >= value) {
            roman += numeral;
            number -= value;
        }
    }
    return roman;
}

std::string ToPlace(int num, std::string_view locale) {
    const std::string n = std::to_string(num);
    if (locale != "en") {
        return n + ".";
    }
    // The whole number is matched, not its last digit, so 11, 12 and 13 take "th".
    switch (num) {
        case 1:
        case 21:
        case 31:
            return n + "st";
        case 2:
        case 22:
            return n + "nd";
        case 3:
        case 23:
            return n + "rd";
        default:
            return n + "th";
    }
}

float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its first argument: -390 gives -30, and the added turn makes it 330.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) {
        angle += 360.0f;
    }
    // A tiny negative angle rounds up to 360 when a turn is added.
    if (angle >= 360.0f || angle == 0) {
        // Also turns the negative zero that fmod gives for -360 into plain 0.
        angle = 0;
    }
    return angle;
}

}  // namespace foundation::ExtensionMethods
