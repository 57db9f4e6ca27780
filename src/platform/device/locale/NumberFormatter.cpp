/*
 * Writes integers and doubles as text by working on their decimal digits as strings. Both
 * fixed-point functions send finite values through RoundedDigits, which splits off sign, integer
 * and fraction; Group then inserts separators where grouping is wanted, and the culture's decimal
 * separator and minus sign are added last. ToInvariantString skips these steps and uses the
 * shortest round-trip form of std::to_chars.
 */
#include "platform/device/locale/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace platform::device {
namespace {

// Digits beyond the wanted ones that decide the rounding; enough for every tie of a double to
// show as an exact 5 followed by zeros, and for every non-tie to show a non-zero digit.
constexpr int kGuardDigits = 30;

struct Digits {
    bool negative = false;
    std::string integer;   // at least "0"
    std::string fraction;  // exactly the wanted count
};

// Splits |value| rounded to `decimals` places, halves away from zero.
Digits RoundedDigits(double value, int decimals) {
    Digits out;
    // signbit also reports negative zero; the zero check at the end clears the sign again.
    out.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // The largest double has 309 digits before the point, so 400 leaves room for them and the
    // point besides the fraction.
    std::vector<char> buffer(400 + decimals + kGuardDigits);
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::fixed, decimals + kGuardDigits);
    std::string text(buffer.data(), result.ptr);
    const auto point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(decimals + kGuardDigits, '0');
    // The first dropped digit decides alone. For two decimals, 0.125 has a 5 there and becomes
    // 0.13, while 1.005 is stored slightly lower, has a 4 and stays 1.00.
    const bool roundUp = fraction[decimals] >= '5';
    // Integer and fraction are joined without the point so that a carry can run through both. 9.99
    // to one decimal keeps "99", rounds up to "100" and splits into "10" and "0".
    std::string kept = integer + fraction.substr(0, decimals);
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i];
        }
    }
    // Split by counting from the right, because a carry may have added a digit on the left.
    out.integer = kept.substr(0, kept.size() - decimals);
    out.fraction = kept.substr(kept.size() - decimals);
    if (out.integer.empty()) {
        out.integer = "0";
    }
    // Tested after rounding, so -0.004 to two decimals is "0.00" without a minus sign.
    const bool zero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
    if (zero) {
        out.negative = false;
    }
    return out;
}

std::string Group(const std::string& digits, const NumberFormatInfo& format) {
    if (format.groupSizes.empty() || format.groupSeparator.empty()) {
        return digits;
    }
    // With sizes {3, 2}, 1234567 is cut into "567", "34" and "12", then joined in reverse as
    // "12,34,567".
    std::vector<std::string> parts;  // from the right
    std::size_t end = digits.size();
    std::size_t sizeIndex = 0;
    int size = format.groupSizes[0];
    while (end > 0) {
        // A size of zero or less puts all remaining digits in one part: {3, 0} gives "1234,567".
        // Comparing with >= stops when the digits just fill a group, so "123" gets no leading
        // separator.
        if (size <= 0 || static_cast<std::size_t>(size) >= end) {
            parts.push_back(digits.substr(0, end));
            break;
        }
        parts.push_back(digits.substr(end - size, size));
        end -= size;
        // Past the end of the list the last size stays in force.
        if (sizeIndex + 1 < format.groupSizes.size()) {
            size = format.groupSizes[++sizeIndex];
        }
    }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) {
            out += format.groupSeparator;
        }
        out += *it;
    }
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    // The minus is fixed here and does not come from the culture's negativeSign.
    return value < 0 ? "-Infinity" : "Infinity";
}

int ClampDecimals(int decimals) {
    // Out-of-range requests are pulled in silently, -1 to 0 and 20 to 15, which also keeps the
    // index and buffer sizes in RoundedDigits valid.
    return std::clamp(decimals, 0, 15);
}

}  // namespace

std::string NumberFormatter::FormatInteger(std::int64_t value, const NumberFormatInfo& format,
                                           bool grouped) {
    const bool negative = value < 0;
    // Through unsigned so that the lowest value has a magnitude.
    std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // An unsigned 64-bit number has at most 20 digits, so to_chars cannot run out of room.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string digits(buffer, result.ptr);
    std::string text = grouped ? Group(digits, format) : digits;
    return negative ? format.negativeSign + text : text;
}

std::string NumberFormatter::FormatFixed(double value, int decimals, const NumberFormatInfo& format,
                                         bool grouped) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const Digits d = RoundedDigits(value, ClampDecimals(decimals));
    std::string text = grouped ? Group(d.integer, format) : d.integer;
    // With zero decimals the fraction is empty and the separator is left out as well.
    if (!d.fraction.empty()) {
        text += format.decimalSeparator + d.fraction;
    }
    return d.negative ? format.negativeSign + text : text;
}

std::string NumberFormatter::FormatOptionalDecimals(double value, int maxDecimals,
                                                    const NumberFormatInfo& format) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    Digits d = RoundedDigits(value, ClampDecimals(maxDecimals));
    // Zeros are trimmed after rounding: with two decimals 4.1 goes from "10" to "1", and 5.0 loses
    // its whole fraction and prints "5".
    while (!d.fraction.empty() && d.fraction.back() == '0') {
        d.fraction.pop_back();
    }
    std::string text = d.integer;
    if (!d.fraction.empty()) {
        text += format.decimalSeparator + d.fraction;
    }
    return d.negative ? format.negativeSign + text : text;
}

std::string NumberFormatter::ToInvariantString(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    char buffer[64];
    // Without a format argument to_chars picks the shorter of fixed and scientific notation and
    // ignores the C locale. Negative zero keeps its sign here and gives "-0".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace platform::device
