/*
 * Runs the purchase of one door, from the price display to the reward panel. Initialize reads the
 * day and the door's visuals from the scene parameter, and OnTapBuyButton starts the purchase. The
 * event's DayPurchased then leads to ShowReward or closes the popup. The scene keeps only the day
 * number and looks the door up anew through Door, so each step works with the event's current
 * data.
 */
#include "features/calendars/dailybonuscalendar/BuyDayScene.h"

#include <algorithm>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/BuyDayRewardView.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/LocalizedText.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using foundation::ExtensionMethods::TryGetValueAs;

}  // namespace

void BuyDayScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (auto* sound = SoundController::Instance()) {
        sound->PlayDayClick();
    }
    TryGetValueAs(parameter, "day", _day);
    // Both visuals come as Refs, so one destroyed before the popup opened reads as null and is
    // skipped.
    platform::engine::Ref<platform::engine::Object> prefab;
    platform::engine::Ref<platform::device::SkeletonAnimation> animation;
    TryGetValueAs(parameter, "prefab", prefab);
    TryGetValueAs(parameter, "animation", animation);
    bool instantly = false;
    TryGetValueAs(parameter, "showRewardInstantly", instantly);
    auto* look = prefab.Get();
    auto* skeleton = animation.Get();
    // When the reward is shown at once the buying view is never used, so the visuals handed over
    // are destroyed rather than left behind.
    if (instantly) {
        if (look) {
            platform::engine::Object::Destroy(*look);
        }
        if (skeleton) {
            platform::engine::Object::Destroy(skeleton->GetObject());
        }
        ShowReward();
        return;
    }
    if (animationContent) {
        if (look) {
            look->SetParent(animationContent, false);
        }
        if (skeleton) {
            skeleton->GetObject().SetParent(animationContent, false);
            // The door hands its skeleton copy over with alpha 0; it becomes visible only now that
            // it sits in the popup.
            if (auto* group = skeleton->GetObject().GetComponent<platform::ui::CanvasGroup>()) {
                group->SetAlpha(1);
            }
        }
    }
    if (const auto door = Door()) {
        const std::string price = core::l10n::CoreExtensionMethods::ToChipString(door->Prize);
        if (desc) {
            desc->SetReplacements("amount", price, "", "");
        }
        if (buyAmountLabel) {
            buyAmountLabel->SetText(price);
        }
    }
}

// Returns a copy, so the result stays valid if the event's data changes. It is empty without an
// event, without data or when the day isn't listed.
std::optional<DataResponse::DayConfig> BuyDayScene::Door() const {
    auto* event = Event::Instance();
    if (!event || !event->Data()) {
        return std::nullopt;
    }
    const auto& doors = event->Data()->Calendar.Rewards;
    const auto found =
        std::find_if(doors.begin(), doors.end(),
                     [this](const DataResponse::DayConfig& d) { return d.Day == _day; });
    return found == doors.end() ? std::nullopt : std::optional(*found);
}

void BuyDayScene::OnTapBuyButton() {
    auto* event = Event::Instance();
    const auto door = Door();
    if (!event || !door) {
        return;
    }
    // Data() can be used unchecked here because Door() found an entry in it. An amount equal to
    // the price is enough: 50 buys a door for 50, while 49 closes the popup and opens the currency
    // bailout.
    if (event->Data()->Collectables.Amount < door->Prize) {
        CloseScene();
        event->ShowCurrencyBailout();
        return;
    }
    // Subscribing comes before BuyDay, so a purchase reported during that call isn't missed.
    _waiting = event->DayPurchased.SubscribeScoped(
        [this](const DataResponse::DayConfig& day) { OnDayPurchased(day); });
    event->BuyDay(door->Day);
}

void BuyDayScene::OnDayPurchased(const DataResponse::DayConfig& day) {
    // DayPurchased can report other doors as well; those leave the wait in place.
    if (day.Day != _day) {
        return;
    }
    _waiting.reset();
    if (autoShowRewardAfterCollect) {
        ShowReward();
    } else {
        CloseScene();
    }
}

void BuyDayScene::ShowReward() {
    if (buyContent) {
        buyContent->SetActive(false);
    }
    // The door is read again here, so the panel receives its state after the purchase rather than
    // the one first shown.
    if (const auto door = Door(); door && rewardContent) {
        rewardContent->Activate(*door);
    }
    if (rewardParticles) {
        rewardParticles->SetActive(true);
    }
}

void BuyDayScene::OnRequestCloseScene() {
    // Ends the wait before closing, so a purchase confirmed later no longer opens the reward in a
    // scene on its way out.
    _waiting.reset();
    SceneController::OnRequestCloseScene();
}

void BuyDayScene::OnDestroy() {
    // Covers scenes destroyed without a close request; the handler captures a raw this.
    _waiting.reset();
    SceneController::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
