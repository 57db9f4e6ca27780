#pragma once
// The profile scene's compiled-in table of dialling codes (namespace
// features::profile::ProfileV2): one "Other" row first, then the countries; flags under
// "profile/v2/images/pop-up/flags/".

#include <vector>

#include "features/profile/profile/CountryCodeData.h"

namespace features::profile::ProfileV2 {

std::vector<CountryCodeData> DefaultCountryCodes();

}  // namespace features::profile::ProfileV2
