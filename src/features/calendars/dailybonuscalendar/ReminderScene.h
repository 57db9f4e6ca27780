#pragma once
// ReminderScene: the last-week reminder popup "ReminderScene" (namespace
// features::calendars::DailyBonusCalendar). timerLabel shows the time left until the
// calendar's end in its largest unit only ("timeleft"), at once and then every second; the
// buy button opens the Plus offer on top.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class ReminderScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::LocalizedText* timerLabel = nullptr;

    void OnTapBuyButton();
    void Refresh();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::DailyBonusCalendar
