#pragma once
// What the special spins add to the lobby (namespace features::progression::SpecialSpins): the
// overlay template "specialspins/prefabs/GameIconOverlay" (a badge with the spins count in the
// tile's upper right corner) and its entry in the tiles' GameIconRegistry (rank 20), shown on
// the tiles of a game with open spins; and the reward view of spins, the template
// "rewards/Freespins Reward Icon Extension".
//
//   SpecialSpins::RegisterSpecialSpinsContent({"default"});   // once at start-up
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <string_view>
#include <vector>

namespace features::progression::SpecialSpins {

inline constexpr std::string_view GameIconOverlayAddress = "specialspins/prefabs/GameIconOverlay";

void RegisterSpecialSpinsContent(std::vector<std::string> skinLabels);

}  // namespace features::progression::SpecialSpins
