#pragma once
// DaySelection: the raffle page's strip of draw days (namespace
// features::calendars::DailyBonusCalendar). The first time it is shown with the event's data
// it creates one DaySelect per draw, earliest first, padded so that the first and the last
// can sit in the middle; at the next physics step it selects the first draw later than the
// server time (else the last). Days scale and fade by their distance from the middle on every
// scroll; selecting one switches the others off, scrolls it to the middle over 0.5 s and raises
// onDaySelected.
//
// Rules: main thread only. Built once per scene.

#include <vector>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"

namespace platform::ui {
class CanvasGroup;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace platform::ui

namespace features::calendars::DailyBonusCalendar {

class DaySelect;

class DaySelection : public platform::engine::Component {
public:
    static constexpr double SelectSeconds = 0.5;

    // --- Set in the scene
    platform::ui::ScrollRect* scrollRect = nullptr;
    platform::ui::HorizontalLayoutGroup* content = nullptr;
    platform::engine::TemplateBuilder daySelectPrefab;
    // The day template's width.
    double dayWidth = 120;

    platform::engine::Event<const DataResponse::Broadcast&> onDaySelected;

    bool IsCreated() const { return _created; }
    std::vector<DaySelect*> Days() const;
    void ScrollToNextUpcomingDay();
    void OnScroll();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Day {
        platform::ui::RectTransform* rect = nullptr;
        platform::ui::CanvasGroup* group = nullptr;
    };
    void Create();
    void OnDaySelected(DaySelect& day);

    std::vector<Day> _days;
    double _width = 0;
    bool _created = false;
    platform::engine::Subscription _scrolled;
    std::vector<platform::engine::Subscription> _selected;
};

}  // namespace features::calendars::DailyBonusCalendar
