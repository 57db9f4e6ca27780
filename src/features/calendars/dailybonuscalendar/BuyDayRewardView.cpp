/*
 * Fills the reward panel for one door and passes its buttons on to the event. Activate must run
 * first, since it stores the day that the collect button needs and starts following Updated. From
 * then on only the Plus state is redrawn; the rewards stay as they were at activation.
 */
#include "features/calendars/dailybonuscalendar/BuyDayRewardView.h"

#include "core/data/RewardHelper.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/ScenesManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/SetShown.h"

namespace features::calendars::DailyBonusCalendar {

void BuyDayRewardView::Activate(const DataResponse::DayConfig& dayConfig) {
    SwitchViewController::Activate(false);
    // Kept as a copy, so collecting doesn't depend on the caller's object.
    _day = dayConfig;
    const bool ticket = dayConfig.IsTicketReward();
    if (dayConfig.Reward) {
        const auto reward = core::data::RewardHelper::ToReward(*dayConfig.Reward);
        if (ticket && ticketRewardLabel) {
            // The amount goes into the prefix and the name into the text: amount "3" and name
            // "Ticket" read "3x Ticket".
            ticketRewardLabel->SetPrefix(reward.AmountText() + "x ");
            ticketRewardLabel->SetText(reward.Name());
        } else if (!ticket && rewardItem) {
            rewardItem->SetReward(reward);
        }
    }
    if (rewardItem) {
        // Visibility is set even when the door has no reward, so exactly one of the two displays
        // is switched on.
        rewardItem->GetObject().SetActive(!ticket);
    }
    ui::SetShown(ticketReward, ticket);
    UpdatePlusState();
    if (plusReward && dayConfig.PlusReward.Reward) {
        plusReward->SetReward(core::data::RewardHelper::ToReward(*dayConfig.PlusReward.Reward));
    }
    if (auto* sound = SoundController::Instance()) {
        sound->Play(SoundController::DefaultSounds::ShowDayReward);
    }
    if (auto* event = Event::Instance()) {
        // Catches a pass bought through the unlock button while the panel is open. A second
        // Activate replaces the subscription.
        _updated = event->Updated.SubscribeScoped([this](Event&) { UpdatePlusState(); });
    }
}

void BuyDayRewardView::UpdatePlusState() {
    auto* event = Event::Instance();
    // A missing event or missing data counts as not bought, so the unlock button is shown.
    const bool bought = event && event->Data() && event->Data()->Plus.Bought;
    ui::SetShown(plusActive, bought);
    ui::SetShown(plusInactive, !bought);
    ui::SetShown(plusUnlockButton, !bought);
}

void BuyDayRewardView::OnTapCollectButton() {
    if (auto* event = Event::Instance(); event && _day) {
        // Collecting comes before closing, because closing the scene may take this panel and its
        // stored day with it.
        event->CollectDay(*_day);
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* scene = GetObject().GetComponentInParent<core::scenes::SceneController>();
        scenes && scene) {
        scenes->CloseScene(*scene, true);
    }
}

void BuyDayRewardView::OnTapUnlockPlusButton() {
    if (auto* event = Event::Instance()) {
        event->ShowPlusLayer();
    }
}

void BuyDayRewardView::OnDestroy() {
    // The handler uses a raw this and must not outlive the panel.
    _updated.Reset();
    SwitchViewController::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
