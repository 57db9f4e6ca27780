#pragma once
// Typed settings-store values of LocalStorage for any type the JSON library maps (namespace
// foundation). Include this instead of LocalStorage.h where a value type of your own (with
// to_json/from_json) goes into the store; it pulls in the full JSON library.
//
//   struct Consent { bool tracking = false; };
//   NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Consent, tracking)
//   LocalStorage::SetPlayerPref("consent", Consent{true});
//
// Reading is strict where the JSON library is lenient: a number is no boolean, a fraction no
// integer, a value out of range no value, a text no number. Your own types read through
// their from_json; any error it throws counts as absent.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LocalStorage.h"

namespace foundation::internal {

template <class T>
struct IsPrefSequence : std::false_type {};
template <class E, class A>
struct IsPrefSequence<std::vector<E, A>> : std::true_type {};
template <class E, class C, class A>
struct IsPrefSequence<std::set<E, C, A>> : std::true_type {};

template <class T>
struct IsPrefStringMap : std::false_type {};
template <class V, class C, class A>
struct IsPrefStringMap<std::map<std::string, V, C, A>> : std::true_type {};

// The float's shortest decimal text read back as a double, so 0.1f is stored as 0.1.
inline double FloatForJson(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

// Values go through nlohmann::json, whose to_json/from_json user types define; a document
// (nlohmann::ordered_json) keeps its own order.
template <class T>
using PrefJson = std::conditional_t<std::is_same_v<T, nlohmann::ordered_json>,
                                    nlohmann::ordered_json, nlohmann::json>;

template <class J, class T>
bool DecodePrefJson(const J& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            return false;
        }
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            const auto v = j.template get<std::uint64_t>();
            if (!std::in_range<T>(v)) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        if (j.is_number_integer()) {
            const auto v = j.template get<std::int64_t>();
            if (!std::in_range<T>(v)) {
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            return false;
        }
        const double v = j.template get<double>();
        if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        out = j;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) {
            return false;
        }
        out = j.template get<std::string>();
        return true;
    } else if constexpr (IsPrefSequence<T>::value) {
        if (j.is_null()) {
            out = T{};
            return true;
        }
        if (!j.is_array()) {
            return false;
        }
        T result;
        for (const auto& element : j) {
            typename T::value_type item{};
            if (!DecodePrefJson(element, item)) {
                return false;
            }
            result.insert(result.end(), std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsPrefStringMap<T>::value) {
        if (j.is_null()) {
            out = T{};
            return true;
        }
        if (!j.is_object()) {
            return false;
        }
        T result;
        for (const auto& [key, element] : j.items()) {
            typename T::mapped_type item{};
            if (!DecodePrefJson(element, item)) {
                return false;
            }
            result.emplace(key, std::move(item));
        }
        out = std::move(result);
        return true;
    } else {
        if (j.is_null()) {
            out = T{};
            return true;
        }
        try {
            out = j.template get<T>();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
}

template <class T>
std::string PrefCodec<T>::Encode(const T& value) {
    PrefJson<T> j;
    if constexpr (std::is_same_v<T, float>) {
        j = FloatForJson(value);
    } else {
        j = value;
    }
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
bool PrefCodec<T>::Decode(std::string_view text, T& value) {
    if (text.empty()) {
        return false;
    }
    const auto j = PrefJson<T>::parse(text, nullptr, false);
    if (j.is_discarded()) {
        return false;
    }
    T decoded{};
    if (!DecodePrefJson(j, decoded)) {
        return false;
    }
    value = std::move(decoded);
    return true;
}

}  // namespace foundation::internal
