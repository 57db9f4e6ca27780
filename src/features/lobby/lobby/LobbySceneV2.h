#pragma once
// LobbySceneV2: the lobby's controller (namespace features::lobby). It shows and hides the
// lobby, builds the game list of the layout its LobbyContent chooses, switches between the
// normal and the high-roller view, and hands the game-loading view to and from the play
// scene.
//
//   lobby.Activate(play.Transition(), SceneParameter("view", std::string("highroller")));
//   lobby.Deactivate(onComplete, game);   // onComplete once the game's artwork is up
//
// Activate: CustomizeLobby, the loader's children on, "Activate Lobby Scene" on "overlay",
// the handed-in view taken over, the "view" parameter applied ("lobby" / "highroller", any
// other value or none: unchanged), playEntryAnim, the list built from the lobby categories.
// Deactivate with a game: the view loads the game's artwork; once loaded it shows, the
// list releases the pictures of tiles out of view, and one second later onComplete runs and
// the loader's children go off. Without a game (or without a view) that happens at once.
//
// Rules: main thread only; it sits on the lobby scene's root object, which stays active.

#include <string>

#include "core/scenes/BaseSceneController.h"
#include "core/scenes/ILobbyScene.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class SwitchViewController;
}

namespace features::lobby {

class GameList;
class LobbyContent;

class LobbySceneV2 : public core::scenes::BaseSceneController, public core::scenes::ILobbyScene {
public:
    static constexpr double ScrollToCategoryTime = 1.0;

    // --- Set in the scene
    platform::engine::Ref<LobbyContent> lobbyContent;
    platform::engine::Ref<ui::SwitchViewController> lobbyView;
    platform::engine::Ref<ui::SwitchViewController> highrollerView;
    platform::engine::Event<> playEntryAnim;
    platform::engine::Event<> playExitAnim;

    LobbySceneV2();

    void Activate(core::scenes::IBaseSceneTransition* transition = nullptr,
                  std::optional<foundation::SceneParameter> parameter = std::nullopt) override;
    void Deactivate(std::function<void()> onComplete = {}, GamePtr game = nullptr) override;
    void HandleMessage(const foundation::SceneParameter& parameter) override;

    void RebuildGameList() override;
    void ScrollToCategory(const std::string& category) override;
    // Bound to the lobby's home button.
    void OnHomeButtonClicked();

    // The list of the current layout (nullptr without content).
    lobby::GameList* GameList() const;

protected:
    void OnActivated(const foundation::SceneParameter& parameter) override;

private:
    void SetView(const foundation::SceneParameter& parameter);
    void CreateGameList();
    void OnTransitionContentLoaded();
};

}  // namespace features::lobby
