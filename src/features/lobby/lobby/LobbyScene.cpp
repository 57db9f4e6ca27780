/*
 * Runs the first lobby's arrival and departure. Activate shows the content and leaves the rest to
 * the base class, whose OnActivated hook opens the side menu, slides the bars in and builds the
 * list. Deactivate passes a callback that moves everything out and releases the list's assets once
 * the artwork is up. Scene fields may be null; the part in question is then skipped.
 */
#include "features/lobby/lobby/LobbyScene.h"

#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "features/lobby/lobby/OriginalGameList.h"
#include "features/lobby/sidemenu/SideMenu.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredSlide.h"

namespace features::lobby {

using foundation::SceneParameter;
using platform::ui::RectTransform;

namespace {

void SetY(RectTransform& rect, double y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

LobbyScene::LobbyScene() : BaseSceneController("Lobby") {}

void LobbyScene::Activate(core::scenes::IBaseSceneTransition* transition,
                          std::optional<SceneParameter> parameter) {
    // Leaving switched the content off, so it has to come back on before OnActivated builds the
    // list in it.
    if (auto* content = lobbyContent.Get())
        content->SetActive(true);
    BaseSceneController::Activate(transition, std::move(parameter));
}

void LobbyScene::OnActivated(const SceneParameter& /*parameter*/) {
    if (auto* menu = sideMenu.Get())
        menu->DisplayCollapsed(false);
    SlideIn();
    CreateGameList();
}

void LobbyScene::SlideIn() {
    const bool phone = core::app::Device::IsPhoneAspectRatio();
    if (auto* bar = topBarPhone)
        bar->GetObject().SetActive(phone);
    if (auto* bar = topBarTablet)
        bar->GetObject().SetActive(!phone);
    // The choice is kept so that leaving slides out the same bar that came in, even if the
    // screen's shape has changed since.
    _topBar = phone ? topBarPhone : topBarTablet;

    // Unlike the bars, the strip is not first put at its hidden place: it slides from wherever it
    // stands, which is x -300 after a completed departure.
    if (auto* strip = teaserRotation)
        ui::SlideAnchoredX(*strip, 0, BarSeconds);
    if (auto* bar = _topBar) {
        SetY(*bar, TopBarHiddenY);
        ui::SlideAnchoredY(*bar, 0, BarSeconds).SetSnapping();
    }
    if (auto* bar = bottomBar) {
        SetY(*bar, BottomBarHiddenY);
        ui::SlideAnchoredY(*bar, 0, BarSeconds).SetSnapping();
    }
}

void LobbyScene::CreateGameList() {
    auto* list = originalGameList.Get();
    const auto* data = core::data::DataManager::Running();
    // Without a running data store the list keeps what it shows.
    if (list && data)
        list->CreateGameList(data->ContentControl().CategorizedLobbyGames());
}

void LobbyScene::Deactivate(std::function<void()> onComplete, GamePtr game) {
    DeactivateAfterArtwork(std::move(onComplete), std::move(game), [this] {
        // The content is hidden before the list gives up its assets, so the tiles are not on show
        // while their assets go.
        OnTransitionContentLoaded();
        if (auto* list = originalGameList.Get())
            list->ReleaseAssets();
    });
}

void LobbyScene::OnTransitionContentLoaded() {
    // Without a transition the bars, strip and menu still move out; only the view with the game's
    // artwork is left out.
    if (auto* transition = Transition()) {
        transition->ViewObject().SetActive(true);
        transition->ShowBackground();
        transition->ShowGameIcon();
    }
    if (auto* bar = _topBar)
        ui::SlideAnchoredY(*bar, TopBarHiddenY, BarSeconds).SetSnapping();
    if (auto* bar = bottomBar)
        ui::SlideAnchoredY(*bar, BottomBarHiddenY, BarSeconds).SetSnapping();
    if (auto* menu = sideMenu.Get())
        menu->DisplayHidden();
    if (auto* content = lobbyContent.Get())
        content->SetActive(false);
    if (auto* strip = teaserRotation)
        ui::SlideAnchoredX(*strip, TeaserRotationHiddenX, BarSeconds);
}

void LobbyScene::OnHomeButtonClicked() {
    if (auto* list = originalGameList.Get()) {
        list->ScrollToBeginning();
        list->CollapseAllCategories();
    }
}

void LobbyScene::RebuildGameList() {
    // A rebuild asked for while the lobby is inactive can be dropped, because the next activation
    // builds the list from the current categories anyway.
    if (IsActive())
        CreateGameList();
}

void LobbyScene::ScrollToCategory(const std::string& category) {
    if (auto* list = originalGameList.Get())
        list->ScrollToCategory(category, ScrollToCategoryTime);
}

}  // namespace features::lobby
