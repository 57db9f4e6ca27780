#pragma once
// The compiled-in content of the drop slot (namespace features::lobby::DropSlot): the popup
// "dropslot/scenes/dropslot" and the lobby teaser "dropslot/teasers/lobby teaser".
//
//   DropSlot::RegisterDropSlotContent({"default"});   // before the skin index is built
//
// The popup: a dimmed backdrop and a window holding the bag view (the bag with its header
// "dropslot.popup_header", a skip area that switches to the reward, joker and trophy emitters)
// and the reward view (the reward icon, its header line, sparkles and the CollectButton).
// The teaser: a tile with the title "dropslot.teaser_title" and a bag.
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::DropSlot {

void RegisterDropSlotContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::DropSlot
