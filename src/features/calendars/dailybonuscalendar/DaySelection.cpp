/*
 * Builds the strip of draw days, scales and fades them while scrolling, and keeps one selected.
 * Create makes the days and subscribes to their Selected event and to the scroll view; a delayed
 * step then sets the first look and activates the upcoming day. That activation comes back through
 * OnDaySelected, the same path a click takes. _width, measured once in Create, is the base of the
 * padding, the scaling and the scroll target.
 */
#include "features/calendars/dailybonuscalendar/DaySelection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/DataManager.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DaySelect.h"
#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/ScrollHelpers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/SwapButton.h"

namespace features::calendars::DailyBonusCalendar {

// Create sets _created only once its needs are met, so enabling without data leaves it false and
// the next enabling tries again.
void DaySelection::OnEnable() {
    if (!_created) {
        Create();
    }
}

void DaySelection::OnDestroy() {
    _scrolled.Reset();
    _selected.clear();
}

// Read from the children, so the result follows their order in the hierarchy and leaves out
// objects already being destroyed.
std::vector<DaySelect*> DaySelection::Days() const {
    std::vector<DaySelect*> days;
    if (!content) {
        return days;
    }
    for (auto* child : content->GetObject().Children()) {
        if (auto* day = child->GetComponent<DaySelect>(); day && !child->IsDestroying()) {
            days.push_back(day);
        }
    }
    return days;
}

void DaySelection::Create() {
    auto* event = Event::Instance();
    if (!event || !event->Data() || !scrollRect || !content || !daySelectPrefab) {
        return;
    }
    _created = true;
    _width = platform::ui::EnsureRect(scrollRect->GetObject()).SizeDelta().x;
    // Half the view less half a day: a view 600 wide with days of 120 gets 240 on both sides,
    // which puts the first day's centre at 300, the middle.
    const double side = std::trunc(_width * 0.5 - dayWidth * 0.5);
    content->SetPadding({.left = side, .right = side, .top = 0, .bottom = 0});

    // Sorts a copy, so the event's tree keeps its order. Draws with equal starts stay in the order
    // they arrived.
    auto broadcasts = event->Data()->Broadcasts;
    std::stable_sort(broadcasts.begin(), broadcasts.end(),
                     [](const auto& a, const auto& b) { return a.Start < b.Start; });
    for (const auto& broadcast : broadcasts) {
        auto& object =
            platform::engine::Instantiate(daySelectPrefab, broadcast.Slug, &content->GetObject());
        auto* day = object.GetComponent<DaySelect>();
        if (!day) {
            continue;
        }
        day->Initialize(broadcast);
        _selected.push_back(day->Selected.SubscribeScoped(
            [this](DaySelect& selected) { OnDaySelected(selected); }));
        _days.push_back(
            {&platform::ui::EnsureRect(object), object.GetComponent<platform::ui::CanvasGroup>()});
    }
    _scrolled = scrollRect->OnValueChanged.SubscribeScoped([this](auto) { OnScroll(); });
    const platform::engine::Ref<DaySelection> self(*this);
    // Both calls read the days' anchored positions, so they wait for the next fixed update instead
    // of running in the pass that creates the days. The Ref covers the component being destroyed
    // in between.
    foundation::ExtensionMethods::DelayActionNextFixedUpdate(*this, [self] {
        if (auto* selection = self.Get()) {
            selection->OnScroll();
            selection->ScrollToNextUpcomingDay();
        }
    });
}

void DaySelection::ScrollToNextUpcomingDay() {
    const auto days = Days();
    std::vector<std::int64_t> starts;
    for (auto* day : days) {
        // A day without a broadcast counts as 0 so that starts and days keep the same indexes; the
        // index found in one is used in the other.
        starts.push_back(day->Broadcast() ? day->Broadcast()->Start : 0);
    }
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    if (const auto index = RaffleRules::NextUpcomingIndex(starts, now)) {
        days[*index]->Activate();
    }
}

// Does nothing until Create has measured a positive width, which also keeps the division by half
// from dividing by zero.
void DaySelection::OnScroll() {
    if (!content || _width <= 0) {
        return;
    }
    const double half = _width * 0.5;
    // Content shifted left has a negative x, so the middle moves right: with a width of 600 and x
    // = -120 it lies at 420.
    const double middle =
        half - platform::ui::EnsureRect(content->GetObject()).AnchoredPosition().x;
    for (const auto& day : _days) {
        if (!day.rect) {
            continue;
        }
        // f is 1 in the middle, 0 half a view away and negative beyond. With a width of 600, a day
        // 240 off has f = 0.2, so scale 0.7 and alpha 0.4. Full size holds up to 150 off, and the
        // scale never drops below 0.5.
        const double f = 1 - std::abs(day.rect->AnchoredPosition().x - middle) / half;
        const double s = std::clamp(f + 0.5, 0.5, 1.0);
        day.rect->GetObject().GetTransform().SetLocalScale({s, s, 1});
        if (day.group) {
            day.group->SetAlpha(std::clamp(f + 0.2, 0.0, 1.0));
        }
    }
}

void DaySelection::OnDaySelected(DaySelect& day) {
    foundation::Log::Print("OnDaySelected button" + day.GetObject().Name(),
                           foundation::LogChannel::AssetManager);
    // One day shows selected: the days' buttons are made after any radio group could wire them.
    for (auto* other : Days()) {
        if (other != &day && other->Button()) {
            other->Button()->SetActive(false);
        }
    }
    if (scrollRect && content) {
        // The content position that centres the day, the inverse of the formula in OnScroll: a day
        // at 420 in a 600 view gives -120.
        const double x =
            _width * 0.5 - platform::ui::EnsureRect(day.GetObject()).AnchoredPosition().x;
        foundation::ExtensionMethods::ScrollToAnchoredPosition(*scrollRect, {x, 0}, SelectSeconds,
                                                               platform::tween::Ease::OutQuad);
    }
    // Raised last, after the buttons are switched and the scroll has been requested.
    if (day.Broadcast()) {
        onDaySelected.Raise(*day.Broadcast());
    }
}

}  // namespace features::calendars::DailyBonusCalendar
