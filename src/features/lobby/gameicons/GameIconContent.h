#pragma once
// The compiled-in overlay templates of the game tiles that this folder's components carry
// (namespace features::lobby::GameIcons): the rudevav overlay of every rudevav type (its address
// from RudevavOverlayAddress, "rudevav/prefabs/RudevavOverlay" for a plain one), a banner along
// the tile's lower edge whose label alternates amount and minimum bet, in the type's colour.
//
//   GameIcons::RegisterGameIconContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::GameIcons {

void RegisterGameIconContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::GameIcons
