#pragma once
// Version: an application version "major.minor[.build[.revision]]".
//
//   auto v = Version::Parse("2.14.1");      // {2, 14, 1, -1}
//   v->ToString();                          // "2.14.1"
//   *Version::Parse("2.14") < *v;           // true: an absent part sorts before any number
//
// Parts that are absent read -1. Comparison is part by part, so "1.2" < "1.2.0".

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace core::Configuration {

struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    // Two to four parts of decimal digits separated by "."; nullopt for anything else.
    static std::optional<Version> Parse(std::string_view text);
    // The parts that are present, joined by ".".
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace core::Configuration
