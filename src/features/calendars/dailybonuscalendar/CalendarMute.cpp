/*
 * Counts the holders in one shared State and touches the app's mute only at the edges: read when
 * the count leaves 0, written back when it returns to 0.
 */
#include "features/calendars/dailybonuscalendar/CalendarMute.h"

#include "core/config/AudioManager.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

struct State {
    int holders = 0;
    bool appMuted = false;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void CalendarMute::Hold() {
    auto& state = Current();
    if (state.holders++ == 0) {
        state.appMuted = core::app::AudioManager::Instance().Muted();
    }
}

void CalendarMute::Release() {
    auto& state = Current();
    // The first test makes a Release without a Hold do nothing, so the count stays at 0 or above
    // and no remembered mute is written back.
    if (state.holders > 0 && --state.holders == 0) {
        core::app::AudioManager::Instance().SetMuted(state.appMuted);
    }
}

int CalendarMute::Holders() {
    return Current().holders;
}

}  // namespace features::calendars::DailyBonusCalendar
