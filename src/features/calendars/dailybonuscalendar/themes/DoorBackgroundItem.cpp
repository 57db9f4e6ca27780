/*
 * Keeps a room's doors and highlight in line with its day. ItemChanged places them at once, open
 * for a bought day and closed otherwise, and subscribes the centre piece to purchases. A matching
 * purchase runs the animated path: a wait, the open effect, then sliding doors and a fading
 * highlight. The highlight is opaque over closed doors and transparent over open ones.
 */
#include "features/calendars/dailybonuscalendar/themes/DoorBackgroundItem.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayPrefab.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

void DoorBackgroundItem::ItemChanged(BaseDayPrefab* newItem, bool isCenter) {
    ParallaxSnapBackgroundItem::ItemChanged(newItem, isCenter);
    // Drops the subscription for the previous day before the early return below, so a piece left
    // without a day no longer reacts to purchases.
    _purchased.Reset();
    if (doorOpenEffect) {
        doorOpenEffect->SetActive(false);
    }
    const auto* day = Item();
    if (!day || !day->Data()) {
        CloseImmediately();
        return;
    }
    if (isCenter) {
        if (auto* event = DailyBonusCalendar::Event::Instance()) {
            const platform::engine::Ref<DoorBackgroundItem> self(this);
            // The day number is copied for the callback, which therefore compares against the day
            // shown at subscription time and not the piece's current item.
            const int number = day->Data()->Day;
            _purchased = event->DayPurchased.SubscribeScoped(
                [self, number](const DataResponse::DayConfig& bought) {
                    if (auto* piece = self.Get(); piece && bought.Day == number) {
                        piece->OpenAfterPurchaseAsync().Forget(LogChannelName);
                    }
                });
        }
    }
    if (day->Data()->Bought) {
        OpenImmediately();
    } else {
        CloseImmediately();
    }
}

void DoorBackgroundItem::SnappedComplete() {
    // The cast gives null for no item or for a day of another type, and then no sound plays.
    auto* day = dynamic_cast<EgyptDayPrefab*>(Item());
    if (IsCenterItem() && day && day->WasLocked()) {
        EgyptSoundController::NewDoor();
    }
}

platform::engine::Task<void> DoorBackgroundItem::OpenAfterPurchaseAsync() {
    const platform::engine::Ref<DoorBackgroundItem> self(this);
    co_await platform::engine::Delay(OpenAfterPurchase);
    // The piece may be destroyed during the wait, so the Ref is checked before any member is
    // touched.
    if (!self) {
        co_return;
    }
    if (doorOpenEffect) {
        doorOpenEffect->SetActive(true);
    }
    OpenDoor();
}

void DoorBackgroundItem::FadeHighlight(double to, double seconds, double delay) {
    if (!openHighlight) {
        return;
    }
    auto* group = openHighlight;
    // Ends a fade still running on the group, which would otherwise compete for the same alpha.
    // SetTarget below is what ties the new tween to the group for later Kill calls.
    platform::tween::Tweens::Kill(*group);
    platform::tween::Tweens::Float(group->Alpha(), to, seconds,
                                   [group](double alpha) { group->SetAlpha(alpha); })
        .SetTarget(*group)
        .SetDelay(delay)
        .SetEase(platform::tween::Ease::InQuad);
}

void DoorBackgroundItem::OpenImmediately() {
    if (openHighlight) {
        // The running fade is stopped before the alpha is set, or its next step would overwrite
        // the value.
        platform::tween::Tweens::Kill(*openHighlight);
        openHighlight->SetAlpha(0);
    }
    doors.Place(true);
}

void DoorBackgroundItem::CloseImmediately() {
    if (openHighlight) {
        platform::tween::Tweens::Kill(*openHighlight);
        openHighlight->SetAlpha(1);
    }
    doors.Place(false);
}

void DoorBackgroundItem::OpenDoor() {
    // The doors start sliding at once while the highlight waits 0.3 s and fades for 1.4 s, so it
    // is gone after 1.7 s.
    FadeHighlight(0, HighlightOut, HighlightDelay);
    doors.Slide(true);
}

void DoorBackgroundItem::CloseDoor() {
    FadeHighlight(1, HighlightIn, 0);
    doors.Slide(false);
}

void DoorBackgroundItem::OnDestroy() {
    _purchased.Reset();
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
