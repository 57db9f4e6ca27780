#pragma once
// The play rule that every game tile applies before it plays its game (namespace
// features::lobby::GameIcons): the player's level reaches the game's UnlockLevel and every play
// rule the features registered (GameIconRegistry; the locks add the loyalty tier) allows it.
// The level is the feature framework's (0 without a running data store).

namespace core::data::Data {
class Game;
}

namespace features::lobby::GameIcons {

bool MayPlay(const core::data::Data::Game& game);

}  // namespace features::lobby::GameIcons
