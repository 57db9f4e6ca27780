#pragma once
// The play rule that every game tile applies before it plays its game (namespace
// features::lobby::GameIcons): the player's level reaches the game's UnlockLevel and the loyalty
// tier reaches its UnlockGroup. The level is the feature framework's (0 without a running data
// store); without the loyalty feature the tier reads 0.

namespace core::data::Data {
class Game;
}

namespace features::lobby::GameIcons {

bool MayPlay(const core::data::Data::Game& game);

}  // namespace features::lobby::GameIcons
