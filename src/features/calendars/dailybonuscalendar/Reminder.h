#pragma once
// Reminder: the calendar's end-of-calendar widget (namespace
// features::calendars::DailyBonusCalendar). Every second, the first time at once, it writes the
// time left until the calendar's end into timerLabel ("timeleft"), shows `lastWeek` instead of
// `normal` from 7 days left on (an ended calendar too), and keeps its button interactable only
// while the Plus pass is not bought. A tap in the last week without the pass opens the Plus
// layer.
//
// Rules: main thread only; the update runs while the object is active.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class Reminder : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> timerLabel;
    platform::engine::Ref<platform::engine::Object> normal;
    platform::engine::Ref<platform::engine::Object> lastWeek;

    void OnTap();
    // One update as the timer makes it.
    void Refresh();

protected:
    void Start() override;

private:
    platform::engine::Subscription _tap;
};

}  // namespace features::calendars::DailyBonusCalendar
