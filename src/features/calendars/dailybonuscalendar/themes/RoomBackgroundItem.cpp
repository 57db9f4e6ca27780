/*
 * Shows the room of the current day and runs the claim when that day is bought. ItemChanged sets
 * the picture, treasure loop and reward from the day's data and lets the centre room listen for
 * purchases. A matching purchase starts the Claim coroutine, which leads on to ShowRewardStep,
 * OpenRewardPopup and finally OnDayCollected through delays and events. The room can be destroyed
 * between these steps, so they hold a Ref and look the room up again before touching it.
 */
#include "features/calendars/dailybonuscalendar/themes/RoomBackgroundItem.h"

#include "core/data/RewardHelper.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/ParallaxZoomer.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayPrefab.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/RewardItem.h"
#include "ui/effects/FountainAnimation.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

namespace {

using Calendar = DailyBonusCalendar::Event;

}  // namespace

// Null when the piece has no item or the item is not an Egypt door; callers treat both as a room
// without a day.
EgyptDayPrefab* RoomBackgroundItem::Day() const {
    return dynamic_cast<EgyptDayPrefab*>(Item());
}

std::string RoomBackgroundItem::Prefix() const {
    auto* day = Day();
    return day ? day->TreasurePrefix().value_or("") : std::string();
}

// The slug room-1 gives images/calendar/parallax/room-1, then the event's variant of it when there
// is an event. Without a slug the path ends at the folder.
std::string RoomBackgroundItem::RoomAddress() const {
    auto* day = Day();
    const std::string inside =
        "images/calendar/parallax/" + (day ? day->RoomSlug().value_or("") : std::string());
    auto* event = Calendar::Instance();
    return event ? event->GetAssetAddressVariant(inside) : inside;
}

void RoomBackgroundItem::ItemChanged(BaseDayPrefab* newItem, bool isCenter) {
    ParallaxSnapBackgroundItem::ItemChanged(newItem, isCenter);
    // Dropped before the new day is looked at, so a room that loses the centre or its day no
    // longer answers purchases.
    _purchased.Reset();
    auto* day = Day();
    if (!day || !day->Data()) {
        if (roomBg) {
            roomBg->SetAddress("");
        }
        if (skeletonAnimation) {
            skeletonAnimation->ClearTrack(0);
            skeletonAnimation->SetTimeScale(0);
        }
        if (purchaseContent) {
            purchaseContent->SetActive(false);
        }
        return;
    }
    if (isCenter) {
        if (auto* event = Calendar::Instance()) {
            const platform::engine::Ref<RoomBackgroundItem> self(this);
            _purchased = event->DayPurchased.SubscribeScoped([self](const DayConfig& bought) {
                if (auto* room = self.Get()) {
                    room->OnDayPurchased(bought);
                }
            });
        }
    }
    const auto& data = *day->Data();
    if (data.Bought && roomBg) {
        roomBg->SetAddress(RoomAddress());
    }
    if (skeletonAnimation) {
        skeletonAnimation->SetToSetupPose();
        skeletonAnimation->SetTimeScale(1);
        skeletonAnimation->ClearTrack(0);
        // With the prefix chest this loops chest_open-idle for a bought day and chest_closed
        // otherwise.
        skeletonAnimation->SetAnimation(0, Prefix() + (data.Bought ? "_open-idle" : "_closed"),
                                        true);
    }
    ShowReward(data);
}

void RoomBackgroundItem::ShowReward(const DayConfig& day) {
    if (purchaseContent) {
        purchaseContent->SetActive(day.Bought);
    }
    if (day.Bought && purchaseRewardItem && day.Reward) {
        purchaseRewardItem->SetReward(core::data::RewardHelper::ToReward(*day.Reward));
    }
}

void RoomBackgroundItem::OnMove() {
    if (skeletonAnimation) {
        // Undoes the freeze that SnappedComplete puts on rooms off the centre, so their treasures
        // move while the strip does.
        skeletonAnimation->SetTimeScale(1);
    }
}

void RoomBackgroundItem::SnappedComplete() {
    if (!IsCenterItem() && skeletonAnimation) {
        skeletonAnimation->SetTimeScale(0);
    }
}

void RoomBackgroundItem::OnDayPurchased(const DayConfig& day) {
    auto* own = Day();
    // The purchase may be of another day; only the room's own day starts the claim.
    if (!own || !own->Data() || own->Data()->Day != day.Day) {
        return;
    }
    Claim(day).Forget(LogChannelName);
}

// Takes the day by value because the coroutine goes on after the event's reference may be gone.
// After each wait the Ref is tested before any member is read.
platform::engine::Task<void> RoomBackgroundItem::Claim(DayConfig day) {
    const platform::engine::Ref<RoomBackgroundItem> self(this);
    if (roomBg) {
        roomBg->SetAddress(RoomAddress());
    }
    if (skeletonAnimation) {
        skeletonAnimation->GetObject().SetActive(true);
        skeletonAnimation->SetTimeScale(1);
    }
    EgyptSoundController::ZoomIn();

    co_await platform::engine::Delay(ZoomDelay);
    if (!self) {
        co_return;
    }
    if (parallaxZoomer) {
        parallaxZoomer->ZoomIn();
    }

    co_await platform::engine::Delay(OpenDelay);
    if (!self) {
        co_return;
    }
    // Read after the waits, so it follows the day the room shows at this moment; the handler below
    // gets its own copy.
    const std::string prefix = Prefix();
    if (skeletonAnimation) {
        skeletonAnimation->ClearTrack(0);
        if (auto* entry = skeletonAnimation->SetAnimation(0, prefix + "_open", false)) {
            // The handler runs when the opening ends and touches only the skeleton, so it keeps a
            // Ref to that and not to the room.
            const platform::engine::Ref<platform::device::SkeletonAnimation> skeleton(
                *skeletonAnimation);
            entry->Completed.SubscribeOnce([skeleton, prefix](auto&) {
                if (auto* live = skeleton.Get()) {
                    live->SetAnimation(0, prefix + "_open-idle", true);
                }
            });
        }
    }
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self, day] {
            if (auto* room = self.Get()) {
                room->ShowRewardStep(day);
            }
        },
        RewardDelay);
}

void RoomBackgroundItem::ShowRewardStep(const DayConfig& day) {
    EgyptSoundController::ShowReward();
    if (!fountainAnimation) {
        OpenRewardPopup(day);
        return;
    }
    fountainAnimation->GetObject().SetActive(true);
    // Handlers left from an earlier claim would open the popup again with their old day. The new
    // one is added before Play so that the completion cannot be missed.
    fountainAnimation->onComplete.Clear();
    const platform::engine::Ref<RoomBackgroundItem> self(this);
    fountainAnimation->onComplete.Subscribe([self, day] {
        if (auto* room = self.Get()) {
            room->OpenRewardPopup(day);
        }
    });
    fountainAnimation->Play();
}

void RoomBackgroundItem::OpenRewardPopup(const DayConfig& day) {
    EgyptSoundController::Collect();
    auto* event = Calendar::Instance();
    if (!event) {
        return;
    }
    event->ShowBuyDayConfirm(day, static_cast<platform::engine::Object*>(nullptr), true);
    const platform::engine::Ref<RoomBackgroundItem> self(this);
    _collected = event->DayCollected.SubscribeScoped([self](const DayConfig& collected) {
        if (auto* room = self.Get()) {
            room->OnDayCollected(collected);
        }
    });
}

void RoomBackgroundItem::OnDayCollected(const DayConfig& day) {
    // The copy is marked as bought so that ShowReward shows the content whatever flag the event's
    // day carries.
    DayConfig shown = day;
    shown.Bought = true;
    ShowReward(shown);
    _collected.Reset();
    if (parallaxZoomer) {
        parallaxZoomer->ZoomOut(false);
    }
}

void RoomBackgroundItem::OnDestroy() {
    _purchased.Reset();
    _collected.Reset();
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
