#pragma once
// Prints a named test case as its name, so a parameterised test's listing and failures read
// "GetParam() = ExpiredSession" instead of a byte dump of the case. gtest finds PrintTo by
// argument-dependent lookup, so the test file brings it into the namespace of its cases:
//
//   struct DispatchCase { const char* name; ... };
//   using testsupport::PrintTo;
//
// Cases without a name field give their own PrintTo.

#include <ostream>
#include <string_view>

namespace testsupport {

template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string_view(c.name);
};

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << std::string_view(c.name);
}

}  // namespace testsupport
