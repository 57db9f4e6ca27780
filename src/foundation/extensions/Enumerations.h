#pragma once
// Enumeration helpers (namespace foundation::ExtensionMethods). C++ keeps no names of
// enumeration values, so an enumeration that uses these helpers declares its values once
// in a specialisation of EnumTraits, next to the enumeration:
//
//   enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
//   template <>
//   struct foundation::EnumTraits<Tier> {
//       static constexpr std::array entries{
//           foundation::EnumEntry<Tier>{Tier::Bronze, "Bronze"},
//           foundation::EnumEntry<Tier>{Tier::Silver, "Silver", "Silver tier"},
//           foundation::EnumEntry<Tier>{Tier::Gold, "Gold"},
//       };
//   };
//   ExtensionMethods::Next(Tier::Gold);                 // Tier::Bronze
//   ExtensionMethods::ToLowerString(Tier::Silver);      // "silver"
//   ExtensionMethods::GetEnumDescription(Tier::Silver); // "Silver tier"
//
// Using them on a type that is not an enumeration with EnumTraits does not compile.
// Rules: stateless; any thread.

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/internal/Ascii.h"

namespace foundation {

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

namespace internal {

template <class E>
auto EnumBits(E e) {
    return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(e);
}

// The declared values in ascending order of their unsigned value.
template <DeclaredEnum E>
const std::vector<E>& SortedEnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> sorted;
        for (const auto& entry : EnumTraits<E>::entries) {
            sorted.push_back(entry.value);
        }
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](E a, E b) { return EnumBits(a) < EnumBits(b); });
        return sorted;
    }();
    return values;
}

template <DeclaredEnum E>
const EnumEntry<E>* FindEnumEntry(E e) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.value == e) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace internal

namespace ExtensionMethods {

// The next declared value; after the last the first; an undeclared value gives the first.
template <DeclaredEnum E>
E Next(E e) {
    const auto& values = internal::SortedEnumValues<E>();
    auto it = std::find(values.begin(), values.end(), e);
    if (it == values.end() || ++it == values.end()) {
        return values.front();
    }
    return *it;
}

// The previous declared value; before the first the last; an undeclared value gives the last.
template <DeclaredEnum E>
E Prev(E e) {
    const auto& values = internal::SortedEnumValues<E>();
    auto it = std::find(values.begin(), values.end(), e);
    if (it == values.end() || it == values.begin()) {
        return values.back();
    }
    return *std::prev(it);
}

// The description of the value, else its name; none for an undeclared value.
template <DeclaredEnum E>
std::optional<std::string> GetEnumDescription(E e) {
    const auto* entry = internal::FindEnumEntry(e);
    if (!entry) {
        return std::nullopt;
    }
    return std::string(entry->description.empty() ? entry->name : entry->description);
}

// The value's name in lower case (the number for an undeclared value), for keys.
template <DeclaredEnum E>
std::string ToLowerString(E e) {
    const auto* entry = internal::FindEnumEntry(e);
    if (!entry) {
        return std::to_string(static_cast<std::underlying_type_t<E>>(e));
    }
    return internal::ToLowerAscii(entry->name);
}

}  // namespace ExtensionMethods
}  // namespace foundation
