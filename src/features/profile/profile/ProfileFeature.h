#pragma once
// ProfileV2::Feature: the entry of the newer profile (namespace features::profile::ProfileV2;
// log channel "profile"). It has no state, no start-up request and no push listener; it opens
// the overlay "profile/v2/scenes/profilev2" on a chosen tab, with no level or enable check.
//
//   ProfileV2::Feature::Instance()->OpenMainScene(ViewType::Avatar);
//   feature->OpenMainScene("Account");     // the mailbox's "category" text; "" opens Profile
//
// The overlay's seams for the later tabs and cards: View (tab base), ProfileTextField,
// UpdateManager, ToastMessage (ProfileScene::ToastMessage) and ProfileV2Feature (card base).
//
// Rules: main thread only.

#include <functional>
#include <string>

#include "core/feature/BaseFeature.h"
#include "features/profile/profile/ProfileTypes.h"
#include "foundation/SceneParameter.h"

namespace features::profile::ProfileV2 {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    // What the feature reaches of the app; the empty default is noted.
    struct Services {
        // ScenesManager::ShowOverlayScene keeping the history. Empty: the running manager's.
        std::function<void(const std::string& address, foundation::SceneParameter parameter)>
            showOverlayScene;
    };
    static void SetServices(Services services);

    void OpenMainScene(ViewType view);
    void OpenMainScene(const std::string& parameter) override;

protected:
    platform::engine::Task<void> InitializeAsync() override;
};

}  // namespace features::profile::ProfileV2
