#pragma once
// DaysManager: builds the calendar's strip of doors once per scene (namespace
// features::calendars::DailyBonusCalendar) and brings the first open door to the centre.
//
//   manager.Initialize(event.Data()->Calendar.Rewards);   // built once; later calls do nothing
//   manager.ScrollToFirstOpenDay();                        // the calendar button does it again
//
// Building. One frame after Initialize the target door (the first Open one, else the first
// Locked one, else position 0) is created and drawn at once, the others one frame later and
// drawn when the strip reports them visible; then the strip collects its items. Each door
// comes from its position's custom template when there is one, else from defaultDayPrefab,
// named "day prefab: <i>" and placed dayWidth apart.
//
// Scrolling. The strip centres the first open door (else the first locked one, else the last
// door) at once when it is initialised, or when it becomes so; the container then fades in
// over 0.4 s after 0.1 s, and the first time onInitialized is raised.
//
// Rules: main thread only. Current() is the manager that built a strip last while it lives.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::calendars::DailyBonusCalendar {

class BaseDayPrefab;
class ParallaxHorizontalList;
class ParallaxZoomer;

class DaysManager : public platform::engine::Component {
public:
    using DayConfig = DataResponse::DayConfig;
    static constexpr double FadeDelay = 0.1;
    static constexpr double FadeSeconds = 0.4;

    // --- Set in the scene
    platform::engine::TemplateBuilder defaultDayPrefab;
    // Templates that replace the default one at their list position.
    std::map<int, platform::engine::TemplateBuilder> customDayPrefabs;
    // Animation names that replace an animated door's static names, by Day.
    std::map<int, std::string> customDayAnimations;
    ParallaxHorizontalList* parallaxList = nullptr;
    platform::ui::CanvasGroup* container = nullptr;
    ParallaxZoomer* zoomer = nullptr;
    double dayWidth = 400;

    platform::engine::Event<> onInitialized;

    // The Day of the first Open entry, else of the first Locked one, else 0.
    static int TargetDay(const std::vector<DayConfig>& days);
    static DaysManager* Current();

    void Initialize(const std::vector<DayConfig>& days);
    // The custom animation name of the Day; empty without one.
    std::string CustomAnimationName(int day) const;
    void ScrollToFirstOpenDay();
    bool IsInitialized() const { return _isInitialized; }
    std::vector<BaseDayPrefab*> Days() const;
    // Every door is created.
    bool IsBuilt() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Generate();
    void Create(int index, int targetDay);
    void ScrollStep(bool resetPadding);

    std::optional<std::vector<DayConfig>> _days;
    std::vector<platform::engine::Ref<BaseDayPrefab>> _views;
    bool _isInitialized = false;
    platform::engine::Subscription _listInitialized;
    std::optional<double> _fadeElapsed;
};

}  // namespace features::calendars::DailyBonusCalendar
