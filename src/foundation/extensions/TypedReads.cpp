/*
 * Converts JSON leaves to C++ values and logs the warning for dictionary values of the wrong type.
 * A GetValue specialisation hands the leaf to a converter that switches on its JSON kind; texts
 * are trimmed first and must parse to their last character. int and std::int64_t share one
 * template, and float goes through double. Kinds that do not convert end in CannotConvert, while
 * numbers outside the target's range throw std::overflow_error.
 */
#include "foundation/extensions/TypedReads.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/Log.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/internal/Ascii.h"

namespace foundation {
namespace internal {

// Both parameters have the same type, so swapped arguments would compile and reverse the message.
void WarnWrongValueType(const std::type_info& stored, const std::type_info& asked) {
    Log::Warning("GetValue failed: value from type '" + TypeName(stored) + "' not from type '" +
                 TypeName(asked) + "'!");
}

}  // namespace internal

namespace ExtensionMethods {
namespace {

using Json = nlohmann::ordered_json;

// Being [[noreturn]], it can end a switch case or a function without a return after it. The
// message names the JSON kind, not the value: "Cannot convert the JSON array to an integer".
[[noreturn]] void CannotConvert(const Json& target, const char* asked) {
    throw InvalidCastError("Cannot convert the JSON " + std::string(target.type_name()) + " to " +
                           asked);
}

// The result points into the caller's text and must not outlive it. " 12 " has first 1 and last 2,
// giving length 2; a blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The target must hold a string, since get_ref throws for other kinds.
template <class I>
I IntegerFromText(const Json& target) {
    std::string_view text = Trimmed(target.get_ref<const std::string&>());
    // std::from_chars accepts a leading minus but no plus, so " +12 " is cut down to "12" first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    I value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the leftover check, so "3000000000" read as int reports overflow rather than a
    // failed cast.
    if (error == std::errc::result_out_of_range) {
        throw std::overflow_error("Value was either too large or too small: " + std::string(text));
    }
    // from_chars stops at the first character it cannot use, so "12abc" is caught by comparing
    // end. "1.5" fails here too, although the JSON number 1.5 converts by rounding.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        CannotConvert(target, "an integer");
    }
    return value;
}

// from_chars ignores the locale: the decimal separator is "." and "1e3" gives 1000, while "1,5"
// stops at the comma and is refused.
double DoubleFromText(const Json& target) {
    std::string_view text = Trimmed(target.get_ref<const std::string&>());
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw std::overflow_error("Value was either too large or too small: " + std::string(text));
    }
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        CannotConvert(target, "a number");
    }
    return value;
}

// Null, arrays and objects reach the default case and throw InvalidCastError.
template <class I>
I IntegerFrom(const Json& target) {
    switch (target.type()) {
        case Json::value_t::boolean:
            return target.get<bool>() ? 1 : 0;
        // Read as unsigned so that values above the std::int64_t maximum reach the range check
        // without wrapping to negative.
        case Json::value_t::number_unsigned: {
            const auto v = target.get<std::uint64_t>();
            if (!std::in_range<I>(v)) {
                throw std::overflow_error("Value was either too large or too small: " +
                                          target.dump());
            }
            return static_cast<I>(v);
        }
        case Json::value_t::number_integer: {
            const auto v = target.get<std::int64_t>();
            if (!std::in_range<I>(v)) {
                throw std::overflow_error("Value was either too large or too small: " +
                                          target.dump());
            }
            return static_cast<I>(v);
        }
        case Json::value_t::number_float: {
            // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
            // gives 4.
            const double rounded = std::nearbyint(target.get<double>());
            // [min, -min) is exactly the range of I, and both ends are exact doubles.
            const double low = static_cast<double>(std::numeric_limits<I>::min());
            const double high = -low;
            // The negated form also rejects NaN, for which both comparisons are false. For int,
            // 2147483647.4 rounds to 2147483647 and passes; 2147483647.5 rounds to 2147483648,
            // which equals high, and throws. The check must precede the cast, which is undefined
            // out of range.
            if (!(rounded >= low && rounded < high)) {
                throw std::overflow_error("Value was either too large or too small: " +
                                          target.dump());
            }
            return static_cast<I>(rounded);
        }
        case Json::value_t::string:
            return IntegerFromText<I>(target);
        default:
            CannotConvert(target, "an integer");
    }
}

// Integers beyond 2^53 in magnitude may lose their lowest digits in the double.
double DoubleFrom(const Json& target) {
    switch (target.type()) {
        case Json::value_t::boolean:
            return target.get<bool>() ? 1.0 : 0.0;
        case Json::value_t::number_unsigned:
        case Json::value_t::number_integer:
        case Json::value_t::number_float:
            return target.get<double>();
        case Json::value_t::string:
            return DoubleFromText(target);
        default:
            CannotConvert(target, "a number");
    }
}

// A number is true when it is not zero, so 0.5 is true. Texts are not read as numbers: "1" throws,
// while " TRUE " is accepted.
bool BoolFrom(const Json& target) {
    switch (target.type()) {
        case Json::value_t::boolean:
            return target.get<bool>();
        case Json::value_t::number_unsigned:
        case Json::value_t::number_integer:
        case Json::value_t::number_float:
            return target.get<double>() != 0.0;
        case Json::value_t::string: {
            const std::string_view text = Trimmed(target.get_ref<const std::string&>());
            if (internal::EqualsIgnoreCase(text, "true")) {
                return true;
            }
            if (internal::EqualsIgnoreCase(text, "false")) {
                return false;
            }
            CannotConvert(target, "a boolean");
        }
        default:
            CannotConvert(target, "a boolean");
    }
}

// Null converts here, to the empty text, whereas the number and boolean converters throw for it.
std::string StringFrom(const Json& target) {
    switch (target.type()) {
        case Json::value_t::null:
            return {};
        case Json::value_t::boolean:
            // Capitalised, unlike JSON's own true and false; BoolFrom reads both spellings back.
            return target.get<bool>() ? "True" : "False";
        case Json::value_t::number_unsigned:
            return std::to_string(target.get<std::uint64_t>());
        case Json::value_t::number_integer:
            return std::to_string(target.get<std::int64_t>());
        case Json::value_t::number_float:
            return ToStringInvariant(target.get<double>());
        case Json::value_t::string:
            return target.get<std::string>();
        default:
            CannotConvert(target, "a text");
    }
}

}  // namespace

template <>
bool GetValue<bool>(const Json& target) {
    return BoolFrom(target);
}

template <>
int GetValue<int>(const Json& target) {
    return IntegerFrom<int>(target);
}

template <>
std::int64_t GetValue<std::int64_t>(const Json& target) {
    return IntegerFrom<std::int64_t>(target);
}

template <>
double GetValue<double>(const Json& target) {
    return DoubleFrom(target);
}

template <>
float GetValue<float>(const Json& target) {
    const double value = DoubleFrom(target);
    // Checked before the narrowing cast, which is undefined for a finite value out of range: 1e39
    // throws. Infinity and NaN skip the check, as float can represent them.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        throw std::overflow_error("Value was either too large or too small for a float");
    }
    return static_cast<float>(value);
}

template <>
std::string GetValue<std::string>(const Json& target) {
    return StringFrom(target);
}

// Copies the whole tree without conversion, so arrays and objects are accepted here.
template <>
Json GetValue<Json>(const Json& target) {
    return target;
}

}  // namespace ExtensionMethods
}  // namespace foundation
