/*
 * Shows the reward that can be collected and closes once the collect answer arrives. Start takes
 * the data controller from the running event, subscribes to its answer and calls Refresh, which
 * fills the widgets and remembers the milestone. OnTapCollect sends that remembered milestone and
 * leaves the closing to the subscription.
 */
#include "features/calendars/communityevent/CommunityEventCollectPopup.h"

#include "core/data/RewardHelper.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::calendars::CommunityEvent {

CommunityEventCollectPopup::StageLook CommunityEventCollectPopup::LookOf(std::int32_t stage) {
    // Colour channels are written on a 0 to 255 scale and divided down to 0 to 1: 209 becomes
    // about 0.82. Alpha is already 1.
    constexpr double Max = 255.0;
    switch (stage) {
        case 1:
            return {"communityevent/images/ico_bronze",
                    "bronze_reward",
                    {209 / Max, 133 / Max, 88 / Max, 1}};
        case 2:
            return {"communityevent/images/ico_silver",
                    "silver_reward",
                    {161 / Max, 173 / Max, 180 / Max, 1}};
        case 3:
            return {"communityevent/images/ico_gold",
                    "gold_reward",
                    {234 / Max, 189 / Max, 70 / Max, 1}};
        default:
            return {"", "", {1, 1, 1, 1}};
    }
}

void CommunityEventCollectPopup::Initialize(const core::scenes::SceneParameter& /*parameter*/) {}

void CommunityEventCollectPopup::Start() {
    // With no running event _controller stays null, and both Refresh and OnTapCollect then do
    // nothing.
    if (auto* event = Event::Instance()) {
        _controller = event->DataController();
    }
    if (_controller) {
        // The handler holds a Ref instead of this, so an answer that comes after the popup is gone
        // finds null and is ignored.
        const platform::engine::Ref<CommunityEventCollectPopup> self(this);
        _collected = _controller->CollectDataReceived.SubscribeScoped([self] {
            if (auto* popup = self.Get()) {
                popup->CloseScene();
            }
        });
    }
    Refresh();
}

void CommunityEventCollectPopup::OnDestroy() {
    _collected.Reset();
    SceneController::OnDestroy();
}

void CommunityEventCollectPopup::Refresh() {
    if (!_controller) {
        return;
    }
    const auto found = _controller->GetCollectableReward();
    if (!found.reward) {
        return;
    }
    if (reward) {
        const auto shown = core::data::RewardHelper::ToReward(*found.reward);
        reward->SetReward(shown);
    }
    // Set only past the reward check, so a later Refresh that finds no reward keeps the milestone
    // from before.
    _milestone = found.milestone;
    if (banner) {
        banner->SetReplacements("amount", std::to_string(found.milestone), "", "");
    }
    const auto look = LookOf(found.stage);
    if (stageBadge) {
        stageBadge->SetAddress(look.badge);
    }
    if (stageText) {
        // The prefix is joined only to a non-empty key; otherwise the slug would be the bare
        // prefix.
        stageText->SetTranslationSlug(
            look.textKey.empty() ? std::string() : std::string(Texts::Prefix) + look.textKey);
        if (auto* text = stageText->TextField()) {
            text->SetColor(look.color);
        }
    }
}

void CommunityEventCollectPopup::OnTapCollect() {
    if (_controller) {
        _controller->RequestCollect(_milestone);
    }
}

}  // namespace features::calendars::CommunityEvent
