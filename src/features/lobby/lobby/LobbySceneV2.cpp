/*
 * Runs the lobby's opening and closing around the base controller's own steps. Activation lets the
 * content settle its layout first, then the base class leads to OnActivated, which picks the view,
 * raises the entry event and fills the list. Closing waits for the artwork before the loading view
 * appears and pictures are released. The scene references are resolved at each use, and a missing
 * one skips its step.
 */
#include "features/lobby/lobby/LobbySceneV2.h"

#include "core/data/DataManager.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/SceneLoader.h"
#include "features/lobby/lobby/GameList.h"
#include "features/lobby/lobby/LobbyContent.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "ui/SwitchViewController.h"

namespace features::lobby {

using foundation::SceneParameter;

LobbySceneV2::LobbySceneV2() : BaseSceneController("Lobby") {}

lobby::GameList* LobbySceneV2::GameList() const {
    auto* content = lobbyContent.Get();
    return content ? content->GameList() : nullptr;
}

void LobbySceneV2::Activate(core::scenes::IBaseSceneTransition* transition,
                            std::optional<SceneParameter> parameter) {
    // Must come before the base call: the list filled during activation belongs to the layout
    // chosen here.
    if (auto* content = lobbyContent.Get())
        content->CustomizeLobby();
    BaseSceneController::Activate(transition, std::move(parameter));
}

void LobbySceneV2::OnActivated(const SceneParameter& parameter) {
    SetView(parameter);
    playEntryAnim();
    CreateGameList();
}

void LobbySceneV2::HandleMessage(const SceneParameter& parameter) {
    SetView(parameter);
}

void LobbySceneV2::SetView(const SceneParameter& parameter) {
    std::string view;
    // A missing "view" value leaves the views as they are, and so does an unknown name, since
    // target then stays null.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "view", view))
        return;
    ui::SwitchViewController* target = nullptr;
    if (view == "lobby") {
        target = lobbyView.Get();
    } else if (view == "highroller") {
        target = highrollerView.Get();
    }
    if (target)
        target->Activate(false);
}

void LobbySceneV2::CreateGameList() {
    auto* list = GameList();
    const auto* data = core::data::DataManager::Running();
    // Without running data or a list nothing is built, and the call has no effect.
    if (list && data)
        list->CreateGameList(data->ContentControl().CategorizedLobbyGames());
}

void LobbySceneV2::Deactivate(std::function<void()> onComplete, GamePtr game) {
    DeactivateAfterArtwork(std::move(onComplete), std::move(game), [this] {
        // The loading view goes up before the pictures are released, so the tiles do not lose them
        // while the lobby is still uncovered.
        OnTransitionContentLoaded();
        if (auto* list = GameList())
            list->ReleaseAssets();
    });
}

void LobbySceneV2::OnTransitionContentLoaded() {
    if (auto* transition = Transition()) {
        transition->ViewObject().SetActive(true);
        transition->ShowBackground();
        transition->ShowGameIcon();
    }
    playExitAnim();
}

void LobbySceneV2::OnHomeButtonClicked() {
    // An already active lobby view is not activated again; the list below is reset in either case.
    if (auto* view = lobbyView.Get(); view && !view->IsActive())
        view->Activate(false);
    if (auto* list = GameList()) {
        list->ScrollToBeginning();
        list->CollapseAllCategories();
    }
}

void LobbySceneV2::RebuildGameList() {
    // An inactive lobby can ignore the request, because OnActivated builds the list anyway.
    if (IsActive())
        CreateGameList();
}

void LobbySceneV2::ScrollToCategory(const std::string& category) {
    if (auto* list = GameList())
        list->ScrollToCategory(category, ScrollToCategoryTime);
}

}  // namespace features::lobby
