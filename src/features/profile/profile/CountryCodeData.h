#pragma once
// CountryCodeData: one row of the profile's table of dialling codes (namespace
// features::profile::ProfileV2). E164 is the code with its "+"; the one row named "Other"
// stands for a code the player types.

#include <string>

namespace features::profile::ProfileV2 {

struct CountryCodeData {
    std::string geoCountry;
    std::string E164;
    std::string country_name;
    std::string flagName;

    bool IsOther() const { return country_name == "Other"; }
};

}  // namespace features::profile::ProfileV2
