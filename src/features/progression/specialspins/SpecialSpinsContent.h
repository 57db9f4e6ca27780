#pragma once
// What the special spins add to the lobby (namespace features::progression::SpecialSpins): the
// overlay "specialspins/prefabs/GameIconOverlay" on the tiles of a game with open spins,
// registered with the tiles' GameIconRegistry (rank 20).
//
//   SpecialSpins::RegisterSpecialSpinsContent();   // once at start-up
//
// Rules: main thread only; registrations are process-wide.

#include <string_view>

namespace features::progression::SpecialSpins {

inline constexpr std::string_view GameIconOverlayAddress = "specialspins/prefabs/GameIconOverlay";

void RegisterSpecialSpinsContent();

}  // namespace features::progression::SpecialSpins
