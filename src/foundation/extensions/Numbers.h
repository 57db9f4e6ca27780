#pragma once
// Number helpers (namespace foundation::ExtensionMethods): percentages, ranges, checked
// narrowing, invariant number texts, Roman numerals, ordinal places and angles.
//
//   ExtensionMethods::ToPercentRound(0.125f);     // 12 (half to even)
//   ExtensionMethods::ToInt(std::int64_t{5});      // 5; out of the 32-bit range it throws
//   ExtensionMethods::ToRoman(1994);               // "MCMXCIV"
//   ExtensionMethods::ToPlace(22, "en");           // "22nd"
//   ExtensionMethods::NormalizeAngle(-30.0f);      // 330
//
// Rules: stateless; any thread.

#include <chrono>
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace foundation::ExtensionMethods {

// percent clamped to 0..100, divided by 100.
float ToFloatPercent(int percent);
// n clamped to 0..1, times 100.
float ToPercent(float n);
// As ToPercent, rounded down.
int ToPercentFloored(float n);
// As ToPercent, rounded to the nearest integer, half to even (12.5 gives 12, 13.5 gives 14).
int ToPercentRound(float n);

// minimum <= value <= maximum.
template <class N>
requires std::is_arithmetic_v<N>
bool IsWithin(N value, std::type_identity_t<N> minimum, std::type_identity_t<N> maximum) {
    return minimum <= value && value <= maximum;
}

// (value - minIn) / (maxIn - minIn) * (maxOut - minOut) + minOut, not clamped.
float Remap(float value, float minIn, float maxIn, float minOut, float maxOut);

// d rounded down; std::overflow_error outside the 32-bit range (and for NaN).
int ToInt(double d);
// The same number; std::overflow_error outside the 32-bit range.
template <std::integral I>
int ToInt(I value) {
    if (!std::in_range<int>(value)) {
        throw std::overflow_error("Value was either too large or too small for an Int32");
    }
    return static_cast<int>(value);
}
// The nearest float.
float ToFloat(double d);

// The general text of the invariant culture: "." as decimal point, no group separators, the
// shortest digits that read back as the same number; exponent form ("1E-05", "1E+15") below
// 0.0001 and from 1E+15 (1E+07 for a float) on.
std::string ToStringInvariant(float value);
std::string ToStringInvariant(double value);

inline std::chrono::seconds ToTimeSpan(int seconds) {
    return std::chrono::seconds(seconds);
}

// Roman numeral; 0 gives "". std::out_of_range for negative numbers and from 4000 on.
std::string ToRoman(int number);
// "1st", "2nd", "3rd", "4th" ... for the locale "en" (only 1, 21, 31 take "st", 2 and 22
// "nd", 3 and 23 "rd"); "{n}." for every other locale.
std::string ToPlace(int num, std::string_view locale);
// The same angle in [0, 360).
float NormalizeAngle(float degrees);

}  // namespace foundation::ExtensionMethods
