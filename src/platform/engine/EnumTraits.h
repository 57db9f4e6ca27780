#pragma once
// EnumTraits<E>: the names of an enumeration's values, declared once beside the enumeration.
// C++ keeps no names of enumeration values, so an enumeration that is written or read by name
// (log lines, settings, wire formats) specialises EnumTraits at the end of its header:
//
//   enum class HttpMethod { Get, Post, Head };
//   template <>
//   struct platform::engine::EnumTraits<platform::net::HttpMethod> {
//       using enum platform::net::HttpMethod;
//       static constexpr std::array<EnumEntry<platform::net::HttpMethod>, 3> entries{{
//           {Get, "GET"},
//           {Post, "POST"},
//           {Head, "HEAD"},
//       }};
//   };
//
//   EnumName(HttpMethod::Post).value_or("GET");   // "POST"
//   ParseEnum<HttpMethod>("HEAD");                // HttpMethod::Head; none for other text
//
// A value missing from the entries has no name, so each caller states its own fallback. The
// foundation's enumeration helpers (Next, Prev, GetEnumDescription, ToLowerString) read the
// same entries. Using these on a type without EnumTraits does not compile.
//
// Rules: stateless; any thread.

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform::engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::string_view description{};  // empty: none
};

// Specialise with `static constexpr std::array<EnumEntry<E>, N> entries`.
template <class E>
struct EnumTraits;

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::entries.size() } -> std::convertible_to<std::size_t>;
};

// The entry of the value; null for an undeclared value.
template <DeclaredEnum E>
constexpr const EnumEntry<E>* FindEnumEntry(E value) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.value == value) {
            return &entry;
        }
    }
    return nullptr;
}

// The declared name of the value; none for an undeclared value.
template <DeclaredEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    const auto* entry = FindEnumEntry(value);
    return entry ? std::optional<std::string_view>(entry->name) : std::nullopt;
}

// The value declared under exactly that name (letter case counts); none for any other text.
template <DeclaredEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace platform::engine
