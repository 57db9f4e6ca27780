#pragma once
// Enumeration helpers (namespace foundation::ExtensionMethods) over the names an enumeration
// declares in platform::engine::EnumTraits (platform/engine/EnumTraits.h), next to the
// enumeration:
//
//   enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };
//   template <>
//   struct platform::engine::EnumTraits<Tier> {
//       using enum Tier;
//       static constexpr std::array<EnumEntry<Tier>, 3> entries{{
//           {Bronze, "Bronze"},
//           {Silver, "Silver", "Silver tier"},
//           {Gold, "Gold"},
//       }};
//   };
//   ExtensionMethods::Next(Tier::Gold);                 // Tier::Bronze
//   ExtensionMethods::ToLowerString(Tier::Silver);      // "silver"
//   ExtensionMethods::GetEnumDescription(Tier::Silver); // "Silver tier"
//
// Using them on a type that is not an enumeration with EnumTraits does not compile.
// Rules: stateless; any thread.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/internal/Ascii.h"
#include "platform/engine/EnumTraits.h"

namespace foundation {

using platform::engine::DeclaredEnum;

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
        for (const auto& entry : platform::engine::EnumTraits<E>::entries) {
            sorted.push_back(entry.value);
        }
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](E a, E b) { return EnumBits(a) < EnumBits(b); });
        return sorted;
    }();
    return values;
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
    const auto* entry = platform::engine::FindEnumEntry(e);
    if (!entry) {
        return std::nullopt;
    }
    return std::string(entry->description.empty() ? entry->name : entry->description);
}

// The value's name in lower case (the number for an undeclared value), for keys.
template <DeclaredEnum E>
std::string ToLowerString(E e) {
    const auto* entry = platform::engine::FindEnumEntry(e);
    if (!entry) {
        return std::to_string(static_cast<std::underlying_type_t<E>>(e));
    }
    return internal::ToLowerAscii(entry->name);
}

}  // namespace ExtensionMethods
}  // namespace foundation
