/*
 * Drives a pillar's flames, milestone sign and scarab from the snapping background's callbacks.
 * ItemChanged resets the piece for its new day, OnMove starts the flames, and SnappedComplete
 * decides by the centre position whether the piece listens for a purchase or stops its flames. A
 * matching purchase then plays the scarab, which a delayed action hides again.
 */
#include "features/calendars/dailybonuscalendar/themes/PillarBackgroundItem.h"

#include <string>

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

void PillarBackgroundItem::SetScarabShown(bool shown) {
    if (!skeletonAnimation) {
        return;
    }
    if (auto* group = skeletonAnimation->GetObject().GetComponent<platform::ui::CanvasGroup>()) {
        group->SetAlpha(shown ? 1 : 0);
    }
}

void PillarBackgroundItem::ItemChanged(BaseDayPrefab* newItem, bool isCenter) {
    ParallaxSnapBackgroundItem::ItemChanged(newItem, isCenter);
    SetScarabShown(false);
    if (!newItem || !newItem->Data() || !milestone) {
        return;
    }
    const auto& day = *newItem->Data();
    milestone->GetObject().SetActive(day.Milestone);
    if (day.Milestone) {
        auto* event = DailyBonusCalendar::Event::Instance();
        // A multiplier of 3 gives images/calendar/schild-main-x3, which the event turns into its
        // variant address; without an event the plain address is used.
        const std::string inside =
            "images/calendar/schild-main-x" + std::to_string(day.MilestoneMultiplier);
        milestone->SetAddress(event ? event->GetAssetAddressVariant(inside) : inside);
    }
}

void PillarBackgroundItem::OnMove() {
    for (auto* animator : animations) {
        if (animator) {
            animator->Animate(false);
        }
    }
}

void PillarBackgroundItem::SnappedComplete() {
    // Dropped first on every snap, so a piece that has left the centre stops reacting to purchases
    // and one that stays there holds a single subscription.
    _purchased.Reset();
    if (IsCenterItem()) {
        if (auto* event = DailyBonusCalendar::Event::Instance()) {
            const platform::engine::Ref<PillarBackgroundItem> self(this);
            _purchased =
                event->DayPurchased.SubscribeScoped([self](const DataResponse::DayConfig& bought) {
                    if (auto* pillar = self.Get()) {
                        pillar->OnDayPurchased(bought);
                    }
                });
        }
        return;
    }
    for (auto* animator : animations) {
        if (animator) {
            animator->StopAnimation(false);
        }
    }
}

void PillarBackgroundItem::OnDayPurchased(const DataResponse::DayConfig& day) {
    const auto* own = Item();
    // The event can report a day other than this pillar's, so the day numbers are compared.
    if (!skeletonAnimation || !own || !own->Data() || own->Data()->Day != day.Day) {
        return;
    }
    // The time scale goes back to 1 because the end of an earlier run left it at 0. The pose and
    // the track are reset so that a repeated opening starts from the beginning.
    skeletonAnimation->SetTimeScale(1);
    skeletonAnimation->SetToSetupPose();
    skeletonAnimation->ClearTrack(0);
    skeletonAnimation->SetAnimation(0, "scarab-open", false);
    SetScarabShown(true);
    const platform::engine::Ref<PillarBackgroundItem> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* pillar = self.Get()) {
                pillar->SetScarabShown(false);
                if (pillar->skeletonAnimation) {
                    pillar->skeletonAnimation->SetTimeScale(0);
                }
            }
        },
        ScarabSeconds);
}

void PillarBackgroundItem::OnDestroy() {
    _purchased.Reset();
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
