#pragma once
// ProfileScene: the controller of the profile overlay "profile/v2/scenes/profilev2" (namespace
// features::profile::ProfileV2). It owns the tab bar, the tab switcher, the "updating"
// indicator and the toast, wires the update manager to the tabs, blocks the server's offers
// while it is open and loads the personal data when it opens.
//
//   ProfileV2::Feature::Instance()->OpenMainScene(ViewType::Account);
//   if (const auto* settings = ProfileScene::Settings()) ...      // the open scene's
//   ProfileScene::ToastMessage()->Show("Saved", false, {});
//   ProfileScene::PhoneCodesManager()                             // built from countryCodes
//
// "startView" (scene parameter, text): a ViewType name in exact case or its number; anything
// else opens the Profile tab. The open scene: the first scene to initialise while no live one
// is registered; the accessors return null while none is.
//
// Rules: main thread only. Offers are blocked from Initialize to OnDestroy.

#include <functional>
#include <memory>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/profile/profile/CountryCodeData.h"
#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/ProfileTypes.h"
#include "features/profile/profile/UpdateType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::profile::ProfileV2 {

class PhoneCodesManager;
class ProfileMenu;
class ProfileViewsManager;
class ToastMessage;
class UpdatingStatus;

class ProfileScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "profile/v2/scenes/profilev2";
    static constexpr std::string_view StartViewKey = "startView";

    // What the scene reaches of the app; each hook's empty default is noted.
    struct Services {
        // OfferManager::BlockOffers. Empty: the running offer manager's.
        std::function<void()> blockOffers;
        // OfferManager::UnblockOffers. Empty: the running offer manager's.
        std::function<void()> unblockOffers;
    };
    static void SetServices(Services services);

    // --- Set in the scene
    platform::engine::Ref<ProfileViewsManager> viewsManager;
    platform::engine::Ref<ProfileMenu> menu;
    platform::engine::Ref<UpdatingStatus> updatingStatus;
    platform::engine::Ref<ProfileV2::ToastMessage> toastMessage;
    ProfileSettings settings;
    std::vector<CountryCodeData> countryCodes;

    // --- The open profile scene
    static ProfileScene* Current();
    static const ProfileSettings* Settings();
    static ProfileV2::ToastMessage* ToastMessage();
    static std::shared_ptr<ProfileV2::PhoneCodesManager> PhoneCodesManager();

    void LoadProfileData();
    void SendGetPersonalDataRequest(std::function<void(const DataResponse&)> callback);
    void UpdateView(bool success, UpdateType type, ViewType view, const DataResponse& data);
    // Bound to a control of the content: the avatar tab's menu button is pressed.
    void ShowAvatarView();
    ViewType StartView() const { return _startView; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    ViewType _startView = ViewType::Profile;
    std::shared_ptr<ProfileV2::PhoneCodesManager> _phoneCodes;
    platform::engine::Subscription _fieldUpdated;
    platform::engine::Subscription _startUpdating;
    platform::engine::Subscription _finishUpdating;
    platform::engine::Subscription _avatarStartUpdating;
    platform::engine::Subscription _avatarFinishUpdating;
    bool _offersBlocked = false;
};

}  // namespace features::profile::ProfileV2
