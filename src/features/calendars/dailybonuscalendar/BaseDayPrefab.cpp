/*
 * Draws a calendar door from its own copy of the day's config and routes its taps to the event's
 * popups. Initialize stores the config, subscribes to the event and hooks the strip item, whose
 * callbacks then call OnVisible and OnHidden. Reload compares the stored copy with the event's
 * current data and goes back through Initialize when a state changed. Since OnVisible is virtual,
 * derived doors add their own drawing to each of these paths.
 */
#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"

#include <algorithm>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/Clock.h"
#include "ui/DefaultButton.h"
#include "ui/RewardItem.h"
#include "ui/SetShown.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

constexpr double CheckmarkDelay = 1.0;

}  // namespace

ParallaxItem* BaseDayPrefab::Item() const {
    return GetObject().GetComponent<ParallaxItem>();
}

// Data and manager are stored first because OnVisible draws from them. Without reinitialize
// nothing is drawn here; the door waits for its strip item. Calling it again is fine: the
// subscription and both item callbacks are replaced, not added to.
void BaseDayPrefab::Initialize(const DayConfig& data, DaysManager* manager, bool reinitialize) {
    _data = data;
    _manager = manager;
    if (reinitialize) {
        OnVisible(true);
    }
    ListenToUpdated();
    if (auto* item = Item()) {
        // The callbacks are kept by the strip item, not by the door, so they check through a Ref
        // that the door still exists.
        const platform::engine::Ref<BaseDayPrefab> self(*this);
        item->BecameHidden = [self] {
            if (auto* door = self.Get()) {
                door->OnHidden();
            }
        };
        item->BecameVisible = [self] {
            if (auto* door = self.Get()) {
                door->OnVisible(false);
            }
        };
    }
}

void BaseDayPrefab::ListenToUpdated() {
    // Dropping the old subscription first means a door is never subscribed twice. Without an event
    // it stays unsubscribed.
    _updated.Reset();
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { Reload(); });
    }
}

void BaseDayPrefab::Reload() {
    auto* event = Event::Instance();
    if (!_data || !event || !event->Data()) {
        return;
    }
    const auto& doors = event->Data()->Calendar.Rewards;
    const auto fresh = std::find_if(doors.begin(), doors.end(),
                                    [this](const DayConfig& d) { return d.Day == _data->Day; });
    // Only the two derived states are compared, so a refresh that leaves both as they were costs
    // no redraw and doesn't replay the checkmark.
    if (fresh == doors.end() || (fresh->Status() == _data->Status() &&
                                 fresh->PlusRewardStatus() == _data->PlusRewardStatus())) {
        return;
    }
    // The entry is copied out of the event's tree, so the redraw doesn't depend on that tree
    // staying unchanged.
    const DayConfig copy = *fresh;
    Initialize(copy, Manager(), true);
}

void BaseDayPrefab::OnVisible(bool reinitialize) {
    if (!_data) {
        return;
    }
    const auto plus = _data->PlusRewardStatus();
    const auto status = _data->Status();
    const bool plusCollected = plus == RewardState::Purchased;
    if (rewardItem) {
        if (_data->PlusReward.Reward) {
            rewardItem->SetReward(core::data::RewardHelper::ToReward(*_data->PlusReward.Reward));
        }
        if (auto* clock = rewardItem->GetObject().GetComponent<ui::Clock>()) {
            // The clock runs just while the Plus reward can be collected: it is open and the door
            // itself is bought. OnTapReward tests the same pair before it calls OpenPlusReward.
            if (plus == RewardState::Open && status == RewardState::Purchased) {
                clock->StartClock();
            } else {
                clock->StopClock();
            }
        }
        if (auto* button = rewardItem->GetObject().GetComponent<ui::DefaultButton>()) {
            button->SetInteractable(!plusCollected);
        }
    }
    ui::SetShown(lockIcon, plus == RewardState::Locked);
    // A redraw hides the checkmark and brings it back after CheckmarkDelay, so a fresh collection
    // is seen to be ticked off. A door that merely scrolls into view shows the final state at
    // once.
    if (reinitialize && checkmark) {
        checkmark->SetActive(false);
        if (plusCollected) {
            // The checkmark is held through a Ref because it may be destroyed within that second.
            const platform::engine::Ref<platform::engine::Object> mark(*checkmark);
            foundation::ExtensionMethods::DelayAction(
                *this,
                [mark] {
                    if (auto* object = mark.Get()) {
                        object->SetActive(true);
                    }
                },
                CheckmarkDelay);
        }
    } else {
        ui::SetShown(checkmark, plusCollected);
    }
    ui::SetShown(openContent, status == RewardState::Open);
    ui::SetShown(lockedContent, status == RewardState::Locked);
    ui::SetShown(purchasedContent, status == RewardState::Purchased);
    const std::string price = core::l10n::CoreExtensionMethods::ToChipString(_data->Prize);
    // Only the label belonging to the current state is written; the others sit in content hidden
    // just above.
    if (status == RewardState::Open && amountLabel) {
        amountLabel->SetText(price);
    } else if (status == RewardState::Locked && amountLockedLabel) {
        amountLockedLabel->SetText(price);
    } else if (status == RewardState::Purchased && purchasedContent && purchasedRewardItem &&
               _data->Reward) {
        purchasedRewardItem->SetReward(core::data::RewardHelper::ToReward(*_data->Reward));
    }
}

void BaseDayPrefab::OnTapBuyButton() {
    if (auto* event = Event::Instance(); event && _data) {
        event->ShowBuyDayConfirm(*_data, false);
    }
}

void BaseDayPrefab::OnTapLockedDay() {
    if (auto* event = Event::Instance(); event && _data) {
        event->ShowLockedDayInfo(*_data);
    }
}

// The order of the tests matters. Without the pass, a tap leads to the Plus offer whatever the
// door's state. With it, a collectable Plus reward comes first, then the locked-day info, then
// buying. A bought door whose Plus reward isn't open does nothing.
void BaseDayPrefab::OnTapReward() {
    auto* event = Event::Instance();
    if (!event || !_data) {
        return;
    }
    const bool plusBought = event->Data() && event->Data()->Plus.Bought;
    if (!plusBought) {
        event->ShowPlusLayer();
    } else if (_data->PlusRewardStatus() == RewardState::Open &&
               _data->Status() == RewardState::Purchased) {
        event->OpenPlusReward(_data->Day);
    } else if (IsLocked()) {
        OnTapLockedDay();
    } else if (IsOpen()) {
        OnTapBuyButton();
    }
}

void BaseDayPrefab::OnDestroy() {
    // The Updated handler captures a raw this, so it ends before the base class tears down.
    _updated.Reset();
    Component::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
