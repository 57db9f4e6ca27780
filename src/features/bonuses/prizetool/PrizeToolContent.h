#pragma once
// The prize tool's compiled-in popup "prizetool/prizetoolscene" (namespace
// features::bonuses::PrizeTool): five pages under one SwitchViewManager. "SelectMask" leads
// by "TakePrizeButton" to "AddressMask" and by "TakeChipsButton" to "TakeChips"; the form's
// "SubmitButton" sends it and its success shows "TakePrize", "BackButton" goes back; the
// chips pages' "CollectButton" takes the chips and closes, "TakePrize"'s "OkButton" closes.

#include <string>
#include <vector>

namespace features::bonuses::PrizeTool {

void RegisterPrizeToolContent(std::vector<std::string> skinLabels);

}  // namespace features::bonuses::PrizeTool
