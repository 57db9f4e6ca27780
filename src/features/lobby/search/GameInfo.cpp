/*
 * Moves a game's tile between an on-screen parent and a parking parent and tests the game's name
 * against a query. The tile is looked up through its Ref on each call, so an entry can be shown,
 * hidden or animated before SetGameIcon has given it one.
 */
#include "features/lobby/search/GameInfo.h"

#include <cstdio>

#include "core/data/Game.h"
#include "features/lobby/search/RectGameIcon.h"
#include "platform/device/locale/CultureText.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby {

GameInfo::GameInfo(GamePtr game, platform::engine::Object* onScreen,
                   platform::engine::Object* offScreen)
    : _game(std::move(game)), _onScreen(onScreen), _offScreen(offScreen) {}

void GameInfo::SetGameIcon(LobbyGameSearch::RectGameIcon& icon,
                           const std::shared_ptr<GameInfo>& self) {
    _icon = &icon;
    icon.SetVisible(true);
    icon.Info = self;
    char location[48];
    // Location must be filled in before this; column 2 and row 5 give "[(2, 5)]- ". The name isn't
    // renewed when the entry later moves to another cell.
    std::snprintf(location, sizeof location, "[(%g, %g)]- ", Location.x, Location.y);
    icon.GetObject().SetName(location + (_game ? _game->Name() : std::string()));
}

platform::ui::RectTransform* GameInfo::RTransform() const {
    auto* icon = _icon.Get();
    return icon ? &platform::ui::EnsureRect(icon->GetObject()) : nullptr;
}

void GameInfo::Show() {
    auto* icon = _icon.Get();
    if (!icon) {
        return;
    }
    auto& object = icon->GetObject();
    object.SetParent(_onScreen.Get(), true);
    // Keeping the world placement can change the local scale under a differently scaled parent, so
    // it is set back to 1.
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.SetActive(true);
}

void GameInfo::Hide() {
    auto* icon = _icon.Get();
    if (!icon) {
        return;
    }
    auto& object = icon->GetObject();
    object.SetActive(false);
    object.SetParent(_offScreen.Get(), true);
}

void GameInfo::PlayAnimation(RectIconAnimations kind) {
    if (auto* icon = _icon.Get()) {
        icon->PlayAnimation(kind, {});
    }
}

bool GameInfo::Contains(const std::string& upperQuery) const {
    if (!_game) {
        return false;
    }
    // Only the name is converted: a lower-case query would miss in the substring test.
    const std::string name = platform::device::ToUpperInvariant(_game->Name());
    return platform::device::CultureStartsWith(name, upperQuery) ||
           name.find(upperQuery) != std::string::npos;
}

}  // namespace features::lobby
