/*
 * Runs the overlay from opening to closing. Initialize registers the scene as the open one,
 * subscribes to update events, blocks offers, sets up the tabs and last requests the personal
 * data; OnDestroy takes this back. Answers reach the tabs by two paths: a full load refreshes all
 * views, while a field update refreshes just the view it names. The static accessors go through
 * the one registered scene.
 */
#include "features/profile/profile/ProfileScene.h"

#include <memory>
#include <string>
#include <utility>

#include "core/data/OfferManager.h"
#include "features/profile/profile/AvatarView.h"
#include "features/profile/profile/PhoneCodesManager.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileMenu.h"
#include "features/profile/profile/ProfileRequests.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/UpdateManager.h"
#include "features/profile/profile/UpdatingStatus.h"
#include "foundation/extensions/TypedReads.h"

namespace features::profile::ProfileV2 {

namespace {

// Built on first use and shared by all scenes. The hooks are read when offers are blocked or
// unblocked, so SetServices must come before a scene opens to affect its blocking.
ProfileScene::Services& InstalledSceneServices() {
    static ProfileScene::Services services;
    return services;
}

// Being a Ref, it reads as null once its scene is gone, which lets the next scene register.
platform::engine::Ref<ProfileScene>& Open() {
    static platform::engine::Ref<ProfileScene> scene;
    return scene;
}

}  // namespace

void ProfileScene::SetServices(Services services) {
    InstalledSceneServices() = std::move(services);
}

ProfileScene* ProfileScene::Current() {
    return Open().Get();
}

// The pointer leads into the scene itself, so don't keep it beyond the scene's life.
const ProfileSettings* ProfileScene::Settings() {
    auto* scene = Current();
    return scene ? &scene->settings : nullptr;
}

ProfileV2::ToastMessage* ProfileScene::ToastMessage() {
    auto* scene = Current();
    return scene ? scene->toastMessage.Get() : nullptr;
}

// Shared ownership lets a holder go on using the table after the scene has closed.
std::shared_ptr<ProfileV2::PhoneCodesManager> ProfileScene::PhoneCodesManager() {
    auto* scene = Current();
    return scene ? scene->_phoneCodes : nullptr;
}

void ProfileScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // A second scene opened beside a live one doesn't take its place; the accessors keep answering
    // for the first.
    if (!Current()) {
        Open() = platform::engine::Ref<ProfileScene>(this);
    }
    std::string startView;
    if (foundation::ExtensionMethods::TryGetValueAs(parameter, StartViewKey, startView)) {
        // An unreadable name falls back to Profile; without the parameter the member's default,
        // also Profile, stays.
        _startView = ParseViewType(startView).value_or(ViewType::Profile);
    }

    // Built before the tabs are initialised, so PhoneCodesManager() can already serve them.
    _phoneCodes = std::make_shared<ProfileV2::PhoneCodesManager>(countryCodes);
    UpdateManager::Initialize();
    // The handlers capture this Ref rather than the bare pointer, and do nothing if the scene is
    // gone when they run.
    const platform::engine::Ref<ProfileScene> self(this);
    _fieldUpdated = UpdateManager::OnFieldUpdated().SubscribeScoped(
        [self](bool success, UpdateType type, ViewType view, const DataResponse& data) {
            if (auto* scene = self.Get()) {
                scene->UpdateView(success, type, view, data);
            }
        });
    const auto show = [self] {
        if (auto* scene = self.Get(); scene && scene->updatingStatus.Get()) {
            scene->updatingStatus->Show();
        }
    };
    const auto hide = [self] {
        if (auto* scene = self.Get(); scene && scene->updatingStatus.Get()) {
            scene->updatingStatus->Hide();
        }
    };
    _startUpdating = UpdateManager::OnStartUpdating().SubscribeScoped(show);
    _finishUpdating = UpdateManager::OnFinishUpdating().SubscribeScoped(hide);
    _avatarStartUpdating = AvatarView::OnStartUpdating().SubscribeScoped(show);
    _avatarFinishUpdating = AvatarView::OnFinishUpdating().SubscribeScoped(hide);

    // An installed hook takes precedence over the running offer manager; with neither, nothing is
    // called.
    if (const auto& block = InstalledSceneServices().blockOffers) {
        block();
    } else if (auto* offers = core::data::OfferManager::Running()) {
        offers->BlockOffers();
    }
    _offersBlocked = true;

    // The tab switcher and the tab bar get the same start view, so they begin in step.
    if (auto* views = viewsManager.Get()) {
        views->Initialize(_startView);
    }
    if (auto* tabs = menu.Get()) {
        tabs->Initialize(_startView);
    }
    // Loading comes last, so that the answer finds views that are already set up.
    if (settings.loadOnStart) {
        LoadProfileData();
    }
}

void ProfileScene::LoadProfileData() {
    const platform::engine::Ref<ProfileScene> self(this);
    SendGetPersonalDataRequest([self](const DataResponse& data) {
        if (auto* scene = self.Get(); scene && scene->viewsManager.Get()) {
            scene->viewsManager->UpdateAllViews(data);
        }
    });
}

// The callback runs only for an answer that carries personal data; otherwise it is dropped without
// notice, so a caller must not wait on it.
void ProfileScene::SendGetPersonalDataRequest(std::function<void(const DataResponse&)> callback) {
    auto request = std::make_shared<GetPersonalDataRequestRequest>();
    request->Request([callback = std::move(callback)](const auto& answer) {
        if (answer && answer->PersonalData && callback) {
            callback(*answer->PersonalData);
        }
    });
}

// After a failed update the view is normally left as it is, keeping the player's input; with
// resetInputFieldIfError it is redrawn from the data that came with the failure.
void ProfileScene::UpdateView(bool success, UpdateType, ViewType view, const DataResponse& data) {
    if (!success && !settings.resetInputFieldIfError) {
        return;
    }
    if (auto* views = viewsManager.Get()) {
        views->UpdateView(data, view);
    }
}

// Goes through the menu button instead of switching the view directly, so the tab bar takes part
// in the change.
void ProfileScene::ShowAvatarView() {
    if (auto* tabs = menu.Get()) {
        tabs->SelectMenuButton(ViewType::Avatar);
    }
}

void ProfileScene::OnDestroy() {
    UpdateManager::Clear();
    _fieldUpdated.Reset();
    _startUpdating.Reset();
    _finishUpdating.Reset();
    _avatarStartUpdating.Reset();
    _avatarFinishUpdating.Reset();
    // The flag pairs each unblock with an earlier block: a scene destroyed before Initialize
    // reached that step must not lift a block it never set.
    if (_offersBlocked) {
        _offersBlocked = false;
        if (const auto& unblock = InstalledSceneServices().unblockOffers) {
            unblock();
        } else if (auto* offers = core::data::OfferManager::Running()) {
            offers->UnblockOffers();
        }
    }
    // Only the registered scene clears the entry; a second scene closing leaves the first one
    // registered.
    if (Current() == this) {
        Open() = {};
    }
    SceneController::OnDestroy();
}

}  // namespace features::profile::ProfileV2
