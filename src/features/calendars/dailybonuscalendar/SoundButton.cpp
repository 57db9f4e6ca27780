/*
 * Starts from the stored mute flag, false if none is stored; on a click the base class toggles
 * first, so that Active() hands the event the new state.
 */
#include "features/calendars/dailybonuscalendar/SoundButton.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/LocalStorage.h"

namespace features::calendars::DailyBonusCalendar {

void SoundButton::Start() {
    SetActive(foundation::LocalStorage::GetPlayerPref(Event::SoundStatusKey(), false));
}

void SoundButton::ActualClick() {
    SwapButton::ActualClick();
    if (auto* event = Event::Instance()) {
        event->SetSoundEnabled(Active());
    }
}

}  // namespace features::calendars::DailyBonusCalendar
