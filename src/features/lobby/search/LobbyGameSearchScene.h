#pragma once
// LobbyGameSearchScene: the game search, the overlay "lobbygamesearch/LobbyGameSearch" that the
// lobby's side menu opens (namespace features::lobby). Every key press of its keyboard filters
// the lobby's games by the typed name, upper-cased with the invariant rules.
//
//   scenes.ShowOverlayScene("lobbygamesearch/LobbyGameSearch");   // the parameter is ignored
//
// Initialize: the keyboard, then the keyboard's OnPressKey to UpdateGameList, then the
// content's size (its upper-right offset's x becomes X - X (2a - 1) - 15, X the right edge
// of its parent's rectangle and a its upper anchor's x), then the result list.
//
// Rules: main thread only.

#include <string>

#include "core/scenes/SceneController.h"
#include "features/lobby/search/GameOrder.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class RectTransform;
}

namespace features::lobby {

class GameList2;
class SearchKeyboard;

class LobbyGameSearchScene : public core::scenes::SceneController {
public:
    static constexpr const char* Address = "lobbygamesearch/LobbyGameSearch";
    static constexpr double RightMargin = 15;

    // --- Set in the scene
    SearchKeyboard* keyboard = nullptr;
    platform::ui::RectTransform* content = nullptr;
    GameList2* gameList2 = nullptr;

    void UpdateSize();
    void UpdateGameList(const std::string& text, GameOrder order);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _keys;
};

}  // namespace features::lobby
