#pragma once
// The order of the game search's results (namespace features::lobby): by name, or as the
// backend's "all" cluster lists the games.

namespace features::lobby {

enum class GameOrder { Alphabet = 0, Recommended = 1 };

}  // namespace features::lobby
