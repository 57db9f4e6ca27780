#pragma once
// The compiled-in content of the golden slots (namespace features::lobby::GoldenSlot): the buy
// dialog "goldenslot/scenes/BuyDialog", the tile decorations "goldenslot/prefabs/
// GameIconFrameOverlay" (foreground) and "goldenslot/prefabs/GameIconUnderlay" (background),
// and the reward extension "rewards/Goldenslot Reward Icon Extension". A golden slot's lobby
// tile shows the frame (rectangular tiles) or the underlay (round ones), registered with the
// tiles' GameIconRegistry.
//
//   GoldenSlot::RegisterGoldenSlotContent({"default"});   // before the skin index is built
//
// The dialog: a dimmed backdrop and a window with the game's thumbnail (GameIcon), the
// description (Description), the free-unlock text (FreeAddition), the price (Price) and the
// buttons FreeButton, BuyButton, InfoButton and CloseButton.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::GoldenSlot {

void RegisterGoldenSlotContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::GoldenSlot
