#pragma once
// GameIconRegistry: what other features add to the game tiles (namespace
// features::lobby::GameIcons). The tiles know only their own rudevav overlay and the level
// rule; a feature that decorates or guards a tile registers it here, in its content
// registration (called once at start-up), so that this folder includes no feature:
//
//   GameIconRegistry::RegisterOverlay("goldenslot/frame", 10, "goldenslot/prefabs/...",
//       [](const Game& game, IconShape shape) { return shape == IconShape::Rect && ...; });
//   GameIconRegistry::RegisterPlayRule("locks/loyalty", [](const Game& game) { ... });
//   GameIconRegistry::RegisterHoldAction("favorites", [](const GamePtr& game) { ... });
//
// Overlays: each names its template address and when a tile of a shape shows it for a game.
// A tile asks them all, lower rank first, equal ranks by name. The lobby's
// ranks: 10 the golden-slot frame, 20 special spins, 30 flash, 40 extra bet, 50 the level
// lock, 60 the loyalty lock, 70 the golden-slot underlay, 80 the publisher logo.
// Play rules: a tile plays its game only when every rule allows it.
// Hold actions: holding a lobby tile runs every action, by name.
// Registering a name again replaces that entry; Remove drops the entries of a name.
//
// Rules: main thread only; registrations are process-wide.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core::data::Data {
class Game;
}

namespace features::lobby::GameIcons {

enum class IconShape { Round, Rect };

class GameIconRegistry {
public:
    using Game = core::data::Data::Game;
    using GamePtr = std::shared_ptr<Game>;
    using OverlayTest = std::function<bool(const Game&, IconShape)>;
    using PlayRule = std::function<bool(const Game&)>;
    using HoldAction = std::function<void(const GamePtr&)>;

    // --- Filled by the features
    static void RegisterOverlay(std::string name, int rank, std::string address, OverlayTest shows);
    static void RegisterPlayRule(std::string name, PlayRule rule);
    static void RegisterHoldAction(std::string name, HoldAction action);
    static void Remove(std::string_view name);

    // --- Read by the tiles
    // The registered overlays' addresses for the game on a tile of this shape, in rank order.
    static std::vector<std::string> Overlays(const Game& game, IconShape shape);
    static bool AllowsPlay(const Game& game);
    static void Hold(const GamePtr& game);
};

}  // namespace features::lobby::GameIcons
