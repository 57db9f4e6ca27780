/*
 * Asks for the rewards when the popup starts and fills the list once the answer arrives, which may
 * be after the popup has gone. The button and answer callbacks therefore hold a Ref to the popup
 * and look it up again on each call instead of keeping a bare pointer.
 */
#include "features/bonuses/videoads/RewardInfoScene.h"

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/video/AdRewardRequest.h"
#include "features/bonuses/videoads/RewardEntry.h"
#include "features/bonuses/videoads/VideoAdsLogChannel.h"
#include "foundation/Log.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Object.h"
#include "services/ads/VideoAdManager.h"
#include "ui/DefaultButton.h"

namespace features::bonuses::VideoAds {

void RewardInfoScene::Initialize(const core::scenes::SceneParameter&) {
    foundation::Log::Print("RewardInfo Awake", LogChannelName);
    const platform::engine::Ref<RewardInfoScene> self(this);
    if (auto* button = videoButton.Get()) {
        button->Clicked.Subscribe([self] {
            if (auto* popup = self.Get()) {
                popup->OnTapVideoButton();
            }
        });
    }
    auto request = std::make_shared<core::network::AdRewardRequest>();
    request->Request([self](const std::shared_ptr<core::network::AdRewardResponse>& answer) {
        if (!answer) {
            return;
        }
        foundation::Log::Print("Reward Data loaded", LogChannelName);
        auto* popup = self.Get();
        // A late answer may find the popup destroyed, closing or inactive; no rows are built then.
        if (!popup || popup->IsClosing() || !popup->GetObject().ActiveInHierarchy()) {
            return;
        }
        // Hidden before the template is checked, so a popup without a template ends with an empty
        // list and not with a loader that stays.
        if (auto* shown = popup->loader.Get()) {
            shown->SetActive(false);
        }
        if (!popup->rewardEntry) {
            return;
        }
        for (const auto& reward : answer->Data) {
            auto* copy = core::l10n::CoreExtensionMethods::InstantiateAndSkin(
                *popup, *popup->rewardEntry, popup->rewardList.Get());
            auto* entry = copy ? copy->GetComponent<RewardEntry>() : nullptr;
            // A copy without a RewardEntry gets no data and is not recorded, so Entries() can be
            // shorter than the answer's list.
            if (!entry) {
                continue;
            }
            entry->SetData(core::data::RewardHelper::ToReward(reward), reward.Chance);
            popup->_entries.emplace_back(entry);
        }
    });
}

void RewardInfoScene::OnTapVideoButton() {
    // The popup closes even when no ad manager is running; no video starts in that case.
    CloseScene();
    if (auto* ads = services::ads::VideoAdManager::Running()) {
        ads->StartRewardedVideo(services::ads::VideoAdManager::PlacementType::Default, true);
    }
}

}  // namespace features::bonuses::VideoAds
