#pragma once
// The loyalty's compiled-in content (namespace features::progression::Loyalty): the tier bar
// of the lobby's top bars ("LoyaltyBar", its icon "LoyaltyIcon" opens the overview), the
// overview "loyalty/scenes/Loyalty" (status card, monthly goal, benefit matrix, card carousel,
// offer flag), the tier-up popup, the monthly gift popup (the box's lid "GiftLid" is dragged
// open, "CollectButton" claims) and the offer popup.
//
//   Loyalty::RegisterLoyaltyContent({"default"});   // once at start-up
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::progression::Loyalty {

void RegisterLoyaltyContent(std::vector<std::string> skinLabels);

}  // namespace features::progression::Loyalty
