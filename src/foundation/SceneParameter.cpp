/*
 * Turns the type-erased values of a bag into text by testing the held type against a fixed list,
 * then builds the JSON form from those texts. Numbers and booleans therefore appear in the JSON as
 * quoted strings.
 */
#include "foundation/SceneParameter.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundation/internal/Ascii.h"

namespace foundation {

namespace {

template <class T>
std::optional<std::string> NumberText(const std::any& value) {
    const T* number = std::any_cast<T>(&value);
    if (!number) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // to_chars writes the shortest text that reads back as the same number, whatever the
        // locale: 1.5 gives "1.5", where std::to_string would give "1.500000".
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return std::string(buffer, result.ptr);
    } else {
        return std::to_string(*number);
    }
}

template <class... T>
std::optional<std::string> FirstNumberText(const std::any& value) {
    // The fold runs left to right, and once one type has matched the remaining ones are skipped.
    std::optional<std::string> text;
    ((text ? void() : void(text = NumberText<T>(value))), ...);
    return text;
}

}  // namespace

std::optional<std::string> SceneParameter::ValueText(const std::any& value) {
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) {
        return std::nullopt;
    }
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    // any_cast matches the exact type without converting, so each width is listed; an alias that
    // repeats a type is harmless.
    if (auto number =
            FirstNumberText<int, std::int64_t, unsigned, std::uint64_t, long, unsigned long,
                            long long, unsigned long long, short, unsigned short, float, double>(
                value)) {
        return number;
    }
    return internal::TypeName(value.type());
}

std::string SceneParameter::ToJsonText() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        auto text = ValueText(value);
        object[key] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    }
    // The replace handler substitutes invalid UTF-8, where the default handler would throw and a
    // malformed text would stop the log line.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace foundation
