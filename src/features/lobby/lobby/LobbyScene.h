#pragma once
// LobbyScene: the first-version lobby controller (namespace features::lobby): always the
// horizontal list, with its own top bar per screen shape, the bottom bar, the side menu and
// the rotating teaser strip. The scene content chooses it instead of LobbySceneV2.
//
//   lobby.Activate(play.Transition(), parameters);   // bars slide in, the list is built
//   lobby.Deactivate(onComplete, game);              // bars slide out under the game's artwork
//
// Activate: the content shown, the loader's children on, "Activate Lobby Scene" on "overlay",
// the handed-in view taken over, the side menu collapsed with its animation, the top bar of
// the screen's shape shown (topBarPhone on a phone-shaped screen, else topBarTablet), then
// together over one second: the teaser strip to x 0, the top bar down from y 75, the bottom
// bar up from y -114 (both bars snapped to whole units). Last, the list is built from the
// lobby categories. Leaving for a game works as in LobbySceneV2; once the game's artwork is
// up the bars, the strip and the side menu move out and the content hides.
//
// Rules: main thread only; it sits on the lobby scene's root object, which stays active.

#include <string>

#include "core/scenes/BaseSceneController.h"
#include "core/scenes/ILobbyScene.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}

namespace features::lobby {

class OriginalGameList;
class SideMenu;

class LobbyScene : public core::scenes::BaseSceneController, public core::scenes::ILobbyScene {
public:
    static constexpr double BarSeconds = 1.0;
    static constexpr double TopBarHiddenY = 75;
    static constexpr double BottomBarHiddenY = -114;
    static constexpr double TeaserRotationHiddenX = -300;
    static constexpr double ScrollToCategoryTime = 1.0;

    // --- Set in the scene
    platform::ui::RectTransform* topBarPhone = nullptr;
    platform::ui::RectTransform* topBarTablet = nullptr;
    platform::ui::RectTransform* bottomBar = nullptr;
    platform::ui::RectTransform* teaserRotation = nullptr;
    platform::engine::Ref<lobby::SideMenu> sideMenu;
    platform::engine::Ref<platform::engine::Object> lobbyContent;
    platform::engine::Ref<lobby::OriginalGameList> originalGameList;

    LobbyScene();

    void Activate(core::scenes::IBaseSceneTransition* transition = nullptr,
                  std::optional<foundation::SceneParameter> parameter = std::nullopt) override;
    void Deactivate(std::function<void()> onComplete = {}, GamePtr game = nullptr) override;

    void RebuildGameList() override;
    void ScrollToCategory(const std::string& category) override;
    // Bound to the lobby's home button.
    void OnHomeButtonClicked();

    lobby::OriginalGameList* OriginalGameList() const { return originalGameList.Get(); }
    lobby::SideMenu* SideMenu() const { return sideMenu.Get(); }
    // The top bar chosen for the screen at the last activation.
    platform::ui::RectTransform* TopBar() const { return _topBar; }

protected:
    void OnActivated(const foundation::SceneParameter& parameter) override;

private:
    void SlideIn();
    void CreateGameList();
    void OnTransitionContentLoaded();

    platform::ui::RectTransform* _topBar = nullptr;
};

}  // namespace features::lobby
