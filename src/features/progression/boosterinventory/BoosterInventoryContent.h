#pragma once
// The booster inventory's compiled-in content (namespace
// features::progression::BoosterInventoryV2): the inventory overlay with its row and item
// templates, the purchase, out-of-currency, free-booster, info and splash popups, and the
// active-booster display as the lobby top bar's button "BoosterDisplay".
//
//   RegisterBoosterInventoryContent({"default"});   // once, with the other content
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::progression::BoosterInventoryV2 {

class BoosterDisplay;

void RegisterBoosterInventoryContent(std::vector<std::string> skinLabels);
// The display in a slot of a top bar.
BoosterDisplay& BuildBoosterDisplay(platform::engine::Object& slot);

}  // namespace features::progression::BoosterInventoryV2
