#pragma once
// The compiled-in favourite popup "favorites/MakeFavorite" (namespace
// features::lobby::Favorites): a dimmed backdrop and a window with the game's round thumbnail
// (GameIcon), the description (Description), the heart (Heart, a toggle bound to
// ToggleFavorite) and a close button (CloseButton). Holding a lobby tile opens it (a hold
// action of the tiles' GameIconRegistry).
//
//   Favorites::RegisterFavoritesContent({"default"});   // before the skin index is built
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace features::lobby::Favorites {

void RegisterFavoritesContent(std::vector<std::string> skinLabels);

}  // namespace features::lobby::Favorites
