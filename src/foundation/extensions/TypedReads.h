#pragma once
// Typed reads of parameter dictionaries and conversion of JSON leaves (namespace
// foundation::ExtensionMethods).
//
//   std::shared_ptr<Data::Game> game;
//   if (!ExtensionMethods::TryGetValueAs(parameters, "game", game)) { ... }
//   bool missed = ExtensionMethods::GetValueAs<bool>(parameters, "isMissedReward");
//   int limit = ExtensionMethods::GetValue<int>(leaf);            // a JSON number or text
//
// A parameter dictionary is any string-keyed map of std::any (SceneParameter, std::map,
// std::unordered_map). A read asks for one exact type: a stored std::int64_t is no int, a
// Derived is no Base. A present value of another type logs the warning
// "GetValue failed: value from type '<stored>' not from type '<asked>'!"; an absent key and
// a key holding none (an empty std::any or nullptr) give the default silently.
//
// Rules: main thread only (reads log through Log).

#include <any>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

namespace foundation {

// A value that cannot be converted to the asked type.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace internal {
void WarnWrongValueType(const std::type_info& stored, const std::type_info& asked);

template <class Dict>
const std::any* FindParameter(const Dict& dict, std::string_view key) {
    if constexpr (requires { dict.find(key); }) {
        auto it = dict.find(key);
        return it == dict.end() ? nullptr : &it->second;
    } else {
        auto it = dict.find(std::string(key));
        return it == dict.end() ? nullptr : &it->second;
    }
}
}  // namespace internal

namespace ExtensionMethods {

template <class T, class Dict>
bool TryGetValueAs(const Dict& dict, std::string_view key, T& value) {
    const std::any* stored = internal::FindParameter(dict, key);
    if (stored && stored->has_value() && stored->type() != typeid(std::nullptr_t)) {
        if (const T* typed = std::any_cast<T>(stored)) {
            value = *typed;
            return true;
        }
        internal::WarnWrongValueType(stored->type(), typeid(T));
    }
    value = T{};
    return false;
}

template <class T, class Dict>
T GetValueAs(const Dict& dict, std::string_view key) {
    T value{};
    TryGetValueAs(dict, key, value);
    return value;
}

// A JSON leaf converted to T the way the standard conversions do: numbers, texts ("12",
// "1.5", "true") and booleans convert to bool, int, std::int64_t, float, double and
// std::string (a fraction becomes an integer rounded half to even; null becomes the empty
// text). Arrays and objects, and every value for T = nlohmann::ordered_json, are returned
// only as nlohmann::ordered_json. Throws InvalidCastError when the value does not convert,
// std::overflow_error when a number does not fit.
template <class T>
T GetValue(const nlohmann::ordered_json& target);
template <>
bool GetValue<bool>(const nlohmann::ordered_json& target);
template <>
int GetValue<int>(const nlohmann::ordered_json& target);
template <>
std::int64_t GetValue<std::int64_t>(const nlohmann::ordered_json& target);
template <>
float GetValue<float>(const nlohmann::ordered_json& target);
template <>
double GetValue<double>(const nlohmann::ordered_json& target);
template <>
std::string GetValue<std::string>(const nlohmann::ordered_json& target);
template <>
nlohmann::ordered_json GetValue<nlohmann::ordered_json>(const nlohmann::ordered_json& target);

}  // namespace ExtensionMethods
}  // namespace foundation
