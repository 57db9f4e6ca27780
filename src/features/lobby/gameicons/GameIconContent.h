#pragma once
// The compiled-in overlay templates of the game tiles that this folder's components carry
// (namespace features::lobby::GameIcons): the rudevav overlay "rudevav/prefabs/RudevavOverlay",
// a banner along the tile's lower edge whose label alternates amount and minimum bet.
//
//   GameIcons::RegisterGameIconContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::lobby::GameIcons {

// The registry address (content addresses are lower-case).
inline constexpr std::string_view RudevavOverlayAddress = "rudevav/prefabs/rudevavoverlay";

void RegisterGameIconContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::GameIcons
