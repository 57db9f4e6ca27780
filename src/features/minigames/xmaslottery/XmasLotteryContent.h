#pragma once
// The Christmas lottery's compiled-in scenes (namespace features::minigames::XmasLottery): the
// main overlay, the lose and win overlays and the equip popup.

#include <string>
#include <vector>

namespace features::minigames::XmasLottery {

void RegisterXmasLotteryContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::XmasLottery
