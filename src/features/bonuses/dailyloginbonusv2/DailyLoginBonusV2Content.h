#pragma once
// The compiled-in scenes of the second daily login bonus (namespace
// features::bonuses::DailyLoginBonusV2): the main scene with its day-card template, intro and
// collection animations, and the help popup.

#include <string>
#include <vector>

namespace features::bonuses::DailyLoginBonusV2 {

void RegisterDailyLoginBonusV2Content(std::vector<std::string> skinLabels);

}  // namespace features::bonuses::DailyLoginBonusV2
