#pragma once
// GameInfo: one game of a search list and, once made, its tile (namespace features::lobby).
// Both orders of the search hold the same entries, so a tile is made once per game.
//
//   auto info = std::make_shared<GameInfo>(game, &content, &parking);
//   info->SetGameIcon(tile);       // the tile made for it
//   info->Show();                  // under the content, scale 1, active
//   info->Hide();                  // inactive, under the parking parent
//
// Show and Hide keep the tile's world placement; both, and PlayAnimation, do nothing
// without a tile. Contains is the search's match rule: the game's name, upper-cased with the
// invariant rules, starts with the upper-case query by the current culture's comparison or
// holds it as an exact substring.
//
// Rules: main thread only.

#include <memory>
#include <string>
#include <vector>

#include "features/lobby/search/RectIconAnimation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}
namespace core::data::Data {
class Game;
}

namespace features::lobby {

namespace LobbyGameSearch {
class RectGameIcon;
}

class GameInfo {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;

    GameInfo(GamePtr game, platform::engine::Object* onScreen, platform::engine::Object* offScreen);

    const GamePtr& GameData() const { return _game; }
    LobbyGameSearch::RectGameIcon* GameIcon() const { return _icon.Get(); }
    // The tile's rectangle; null without a tile.
    platform::ui::RectTransform* RTransform() const;
    // Column (0 to 2) and row (from 0) in the grid of the list shown last.
    platform::engine::Vector2 Location;

    // Keeps the tile, makes it visible, points it back here and names it
    // "[(column, row)]- <name>".
    void SetGameIcon(LobbyGameSearch::RectGameIcon& icon, const std::shared_ptr<GameInfo>& self);
    void Show();
    void Hide();
    void PlayAnimation(RectIconAnimations kind);
    bool Contains(const std::string& upperQuery) const;

private:
    GamePtr _game;
    platform::engine::Ref<platform::engine::Object> _onScreen;
    platform::engine::Ref<platform::engine::Object> _offScreen;
    platform::engine::Ref<LobbyGameSearch::RectGameIcon> _icon;
};

using GameInfoList = std::vector<std::shared_ptr<GameInfo>>;
// A shown list; the grid tells lists apart by this pointer.
using GameInfoListPtr = std::shared_ptr<const GameInfoList>;

}  // namespace features::lobby
