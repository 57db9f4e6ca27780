#pragma once
// TodayProgress: today's countdown, progress bar and boosted filler (namespace
// features::calendars::PlusCalendar), redrawn at once and then every second: the time left
// until the stage ends, the progress (the bar hides at 100 %), the filler while the calendar's
// booster runs.
//
// Rules: main thread only. The routine belongs to the component.

#include <optional>

#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::ui {
class Text;
}
namespace ui {
class ProgressBar;
}

namespace features::calendars::PlusCalendar {

class TodayProgress : public platform::engine::Component {
public:
    // --- Set in the template
    platform::ui::Text* timerLabel = nullptr;
    ui::ProgressBar* progressbar = nullptr;
    platform::engine::Object* boostedFiller = nullptr;

    void Set(const Network::Stage& stage);

private:
    void Tick();

    std::optional<Network::Stage> _stage;
};

}  // namespace features::calendars::PlusCalendar
