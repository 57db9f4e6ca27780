#pragma once
// MainScene: the calendar's overlay "MainScene" with its three pages, the doors, the raffle
// and the trophy factory (namespace features::calendars::DailyBonusCalendar). The pages
// switch themselves; the scene plays the intro 0.2 s after it opens, brings the strip back
// to the first open door, opens the help on the active page's screen and, after closing,
// asks whether a won physical prize waits.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace ui {
class SwitchViewController;
}

namespace features::calendars::DailyBonusCalendar {

class CalenderView;

class MainScene : public core::scenes::SceneController {
public:
    static constexpr double IntroDelay = 0.2;

    // --- Set in the scene
    CalenderView* calendarView = nullptr;
    ui::SwitchViewController* raffleView = nullptr;
    ui::SwitchViewController* talentsView = nullptr;

    void OnTapCalendarButton();
    void OnTapHelpButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
};

}  // namespace features::calendars::DailyBonusCalendar
