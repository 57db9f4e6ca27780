#pragma once
// The task chest's compiled-in content (namespace features::collection::VovedaroChest): the
// main scene "fortunachest/Scenes/VovedaroChestMain" (also under "fortunachest/VovedaroChest",
// the chest button's address), the FAQ layer, the no-jokers popup, and the four teaser
// templates: "fortunachest/teaser/Bar Teaser", "fortunachest/teaser/Tab Teaser",
// "fortunachest/teaser/Feature Teaser" and "fortunachest/event/FortunaGameViewTeaser".
//
//   VovedaroChest::RegisterVovedaroChestContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::collection::VovedaroChest {

void RegisterVovedaroChestContent(std::vector<std::string> skinLabels);

}  // namespace features::collection::VovedaroChest
