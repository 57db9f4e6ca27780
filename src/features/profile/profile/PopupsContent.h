#pragma once
// The compiled-in content of the profile's popups (namespace features::profile::ProfileV2): the
// date picker, the gender picker, the country-code picker and the purchase confirmation.
//
// Objects a player (or a play file) reaches: Panel; DayEntry, MonthEntry and YearEntry, each
// with IncreaseButton, DecreaseButton and Input; the gender items Male, Female and None; the
// code picker's Other (with its Input) and one item per country, named by the country;
// ConfirmButton, DeclineButton and CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::profile::ProfileV2 {

void RegisterProfilePopupsContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::ProfileV2
