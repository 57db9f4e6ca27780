#pragma once
// SoundButton: the calendar's mute button, a swap button whose active state is the mute flag
// (namespace features::calendars::DailyBonusCalendar). It starts with the stored flag; a click
// toggles it and hands the new state to the event, whose SoundStatusChanged mutes or unmutes
// the app and stores the flag through the scene's SoundController.
//
// Rules: main thread only.

#include "ui/SwapButton.h"

namespace features::calendars::DailyBonusCalendar {

class SoundButton : public ui::SwapButton {
protected:
    void Start() override;
    void ActualClick() override;
};

}  // namespace features::calendars::DailyBonusCalendar
