/*
 * Builds the fixed list of dialling codes in the order given here, as a new vector for each call,
 * so a caller may change its own copy.
 */
#include "features/profile/profile/CountryCodes.h"

namespace features::profile::ProfileV2 {

// CountryCodeData::IsOther compares country_name with "Other", so renaming that first row would
// turn it into an ordinary country. Its E164 is the word "other", not a number to dial. The fields
// of a new row must keep the order in which the struct declares them, as designated initializers
// require.
std::vector<CountryCodeData> DefaultCountryCodes() {
    return {
        {.geoCountry = "Other", .E164 = "other", .country_name = "Other", .flagName = "other"},
        {.geoCountry = "DE", .E164 = "+49", .country_name = "Germany", .flagName = "de"},
        {.geoCountry = "AT", .E164 = "+43", .country_name = "Austria", .flagName = "at"},
        {.geoCountry = "CH", .E164 = "+41", .country_name = "Switzerland", .flagName = "ch"},
        {.geoCountry = "NL", .E164 = "+31", .country_name = "Netherlands", .flagName = "nl"},
        {.geoCountry = "BE", .E164 = "+32", .country_name = "Belgium", .flagName = "be"},
        {.geoCountry = "FR", .E164 = "+33", .country_name = "France", .flagName = "fr"},
        {.geoCountry = "ES", .E164 = "+34", .country_name = "Spain", .flagName = "es"},
        {.geoCountry = "IT", .E164 = "+39", .country_name = "Italy", .flagName = "it"},
        {.geoCountry = "PL", .E164 = "+48", .country_name = "Poland", .flagName = "pl"},
        {.geoCountry = "DK", .E164 = "+45", .country_name = "Denmark", .flagName = "dk"},
        {.geoCountry = "SE", .E164 = "+46", .country_name = "Sweden", .flagName = "se"},
        {.geoCountry = "GB", .E164 = "+44", .country_name = "United Kingdom", .flagName = "gb"},
        {.geoCountry = "US", .E164 = "+1", .country_name = "United States", .flagName = "us"},
        {.geoCountry = "TR", .E164 = "+90", .country_name = "Turkey", .flagName = "tr"},
    };
}

}  // namespace features::profile::ProfileV2
