#pragma once
// The compiled-in bail-out overlays (namespace features::shop::Bailout):
// "bailout/scenes/default-single1" and "-single2" (Chips, CollectButton, FreeCheckmark,
// ChipsFlight) and "bailout/scenes/default-double", which adds the paid side (Offer with its
// Rewards, OfferChips and BuyButton, PurchaseCheckmark) and a close button.
//
//   Bailout::RegisterBailoutContent({"default"});
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Scene;
}

namespace features::shop::Bailout {

void RegisterBailoutContent(std::vector<std::string> skinLabels);
void BuildSingleLayout(platform::engine::Scene& scene);
void BuildDoubleLayout(platform::engine::Scene& scene);

}  // namespace features::shop::Bailout
