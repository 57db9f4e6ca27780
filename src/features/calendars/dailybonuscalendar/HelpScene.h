#pragma once
// HelpScene: the calendar's help popup "HelpScene" (namespace
// features::calendars::DailyBonusCalendar), a pager of three pages: how to play, the raffle and
// the factory. Parameter "startscreen" (int, Event::HelpLayerScreen) picks the first page.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace platform::ui {
class ScrollSnap;
}

namespace features::calendars::DailyBonusCalendar {

class HelpScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::ui::ScrollSnap* scrollSnap = nullptr;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::DailyBonusCalendar
