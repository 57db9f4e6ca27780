#pragma once
// The compiled-in content of the fishing event (namespace features::minigames::FishNChips):
// the game view "fishnchips/prefabs/gameview teaser" (the sea with the hook, the three round
// buttons CastButton, ReelInButton and CollectButton, the counters, the rod level, the sound
// switch, RodShopButton and HelpButton), the four teasers, and the scenes: the rod shop (also
// as "rodshopscene") with one card per rod, the collect popup with ten species displays and
// ChangeButton / CollectButton / CloseButton, the new-rod popup (RodShopButton), the joker
// popup (PurchaseButton) and the help overlay.
//
//   FishNChips::RegisterFishNChipsContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::minigames::FishNChips {

void RegisterFishNChipsContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::FishNChips
