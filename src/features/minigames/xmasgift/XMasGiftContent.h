#pragma once
// The Christmas gift's compiled-in popup (namespace features::minigames::XMasGift):
// "xmasgift/scenes/goldenslotxmasgiftscene".

#include <string>
#include <vector>

namespace features::minigames::XMasGift {

void RegisterXMasGiftContent(std::vector<std::string> skinLabels);

}  // namespace features::minigames::XMasGift
