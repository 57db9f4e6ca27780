/*
 * Lower-cases ASCII texts and turns runtime type information into readable names.
 */
#include "foundation/internal/Ascii.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation::internal {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = ToLowerAscii(c);
    }
    return lower;
}

std::string TypeName(const std::type_info& type) {
    // Demangling would give the long std::basic_string form instead.
    if (type == typeid(std::string)) {
        return "std::string";
    }
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; on failure the mangled name is
    // returned.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace foundation::internal
