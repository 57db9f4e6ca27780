/*
 * Shows the house picture for a door's day and, on a tap, builds a separate copy of house and
 * skeleton for the buy-day popup. The tap also stops the door's update listening and sets up two
 * one-shot subscriptions, which call the door's own purchase and collect handlers when the event
 * reports its day. They are in place before the popup opens, so a result that arrives during that
 * call is not missed.
 */
#include "features/calendars/dailybonuscalendar/themes/Xmas2022DayPrefab.h"

#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar::Themes::Xmas2022 {

std::string Xmas2022DayPrefab::HouseAddress() const {
    if (!Data()) {
        return {};
    }
    const bool active = Data()->Bought || Data()->Active;
    // Day counts from 0 and the pictures from 1: a bought door with Day 4 gives
    // "images/houses/house-day5-active". Without a live event this address is returned with no
    // variant applied.
    const std::string inside = "images/houses/house-day" + std::to_string(Data()->Day + 1) + "-" +
                               (active ? "active" : "inactive");
    auto* event = DailyBonusCalendar::Event::Instance();
    return event ? event->GetAssetAddressVariant(inside) : inside;
}

void Xmas2022DayPrefab::OnVisible(bool reinitialize) {
    AnimationDayPrefab::OnVisible(reinitialize);
    if (houseImage && Data()) {
        houseImage->SetAddress(HouseAddress());
    }
}

void Xmas2022DayPrefab::OnTapBuyButton() {
    auto* event = DailyBonusCalendar::Event::Instance();
    if (!event || !Data()) {
        return;
    }
    auto& visual = GetObject().GetScene()->CreateObject("dayprefab");
    platform::ui::EnsureRect(visual).StretchToParent();
    if (houseImage) {
        auto& house = platform::engine::Object::Create(houseImage->GetObject().Name(), &visual);
        auto& rect = platform::ui::EnsureRect(house);
        const auto& from = platform::ui::EnsureRect(houseImage->GetObject());
        rect.SetSizeDelta(from.SizeDelta());
        auto position = from.AnchoredPosition();
        // Only the sideways offset is carried over: a house at (120, 45) is copied to (120, 0).
        position.y = 0;
        rect.SetAnchoredPosition(position);
        house.AddComponent<foundation::SkinableImage>().SetAddress(houseImage->Address());
    }
    if (auto* skeleton = GetSkeleton()) {
        auto& copy = platform::engine::Object::Create(skeleton->GetObject().Name(), &visual);
        platform::ui::EnsureRect(copy).SetSizeDelta(
            platform::ui::EnsureRect(skeleton->GetObject()).SizeDelta());
        auto& clone = copy.AddComponent<platform::device::SkeletonAnimation>(skeleton->Data());
        if (autoAnimationMode == SkeletonAutoAnimationMode::IdleOpenOpened) {
            const auto* manager = Manager();
            clone.SetAnimation(
                0,
                GetFullAnimationNameByState(manager ? manager->CustomAnimationName(Data()->Day)
                                                    : std::string()),
                true);
        }
    }
    StopListeningToUpdated();
    const int day = Data()->Day;
    // The callbacks hold a Ref and a copy of the day, so once the door is gone they find null and
    // do nothing, and they never need Data().
    const platform::engine::Ref<Xmas2022DayPrefab> self(this);
    _purchased = event->DayPurchased.SubscribeScoped([self, day](const DayConfig& config) {
        if (auto* door = self.Get(); door && config.Day == day) {
            // Reset comes first, so the handler runs once per tap; after it only the local door
            // and the config are used, not the lambda's captures.
            door->_purchased.Reset();
            door->OnDayPurchased(config);
        }
    });
    _collected = event->DayCollected.SubscribeScoped([self, day](const DayConfig& config) {
        if (auto* door = self.Get(); door && config.Day == day) {
            door->_collected.Reset();
            door->OnDayCollected(config);
        }
    });
    event->ShowBuyDayConfirm(*Data(), &visual, false);
}

void Xmas2022DayPrefab::OnDestroy() {
    _purchased.Reset();
    _collected.Reset();
    AnimationDayPrefab::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Xmas2022
