/*
 * Keeps the support scene's delete button in step with the player's purge date and opens the
 * delete-account popup in the matching mode. The caption is set once at initialisation and again
 * by a subscription that lives from OnEnable to OnDisable. The click handler reads the purge date
 * afresh instead of relying on the caption.
 */
#include "screens/account/SupportScene.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Action.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "screens/account/DeleteAccountScene.h"
#include "ui/LocalizedText.h"

namespace screens::account {

namespace {

// Null while no DataManager is running, so callers must check it.
const core::data::Data::UserData* Player() {
    const auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

}  // namespace

void SupportScene::Initialize(const core::scenes::SceneParameter&) {
    if (const auto* user = Player()) {
        SetDeleteButtonText(*user);
    }
    // The rebuild waits a frame instead of running during initialisation; LayoutHelp checks the
    // list again when it runs.
    foundation::ExtensionMethods::DelayActionByFrame(
        *this, foundation::Action(this, &SupportScene::LayoutHelp));
}

void SupportScene::OnEnable() {
    SceneController::OnEnable();
    if (auto* data = core::data::DataManager::Running()) {
        _userUpdates = data->User().Updated.SubscribeScoped(
            [this](core::data::Data::UserData& user) { SetDeleteButtonText(user); });
    }
}

void SupportScene::OnDisable() {
    // Assigning an empty subscription drops the held one, so the handler, which captures `this`,
    // is not called while the scene is disabled.
    _userUpdates = {};
    SceneController::OnDisable();
}

void SupportScene::SetDeleteButtonText(const core::data::Data::UserData& user) {
    if (auto* text = deleteButtonText.Get()) {
        text->SetTranslationSlug(std::string(user.PurgeDate() ? ScheduledSlug : DeleteSlug));
    }
}

void SupportScene::OpenDeleteAccountPopup() {
    const auto* user = Player();
    // Without player data this is false and the popup opens with "delete".
    const bool scheduled = user && user->PurgeDate();
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(DeleteAccountScene::Address),
                               foundation::SceneParameter(scheduled ? "revoke" : "delete", true));
    }
}

void SupportScene::LayoutHelp() {
    if (auto* list = helpList.Get()) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::ui::EnsureRect(*list));
    }
}

}  // namespace screens::account
