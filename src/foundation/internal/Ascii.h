#pragma once
// Ordinal text helpers shared by the foundation sources (namespace foundation::internal).
// Case folding is ASCII only: channel names, ids and keys are plain ASCII.

#include <string>
#include <string_view>
#include <typeinfo>

namespace foundation::internal {

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string ToLowerAscii(std::string_view text);

// The readable name of a type ("long", "std::string" ...), for log lines.
std::string TypeName(const std::type_info& type);

}  // namespace foundation::internal
