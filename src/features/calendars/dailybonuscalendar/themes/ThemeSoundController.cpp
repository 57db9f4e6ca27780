/*
 * Ties a theme component's lifetime to the calendar's mute and plays tracks from the jukebox
 * beside it. Waking takes the mute hold first, then subscribes to changes and applies the stored
 * flag; destruction ends the subscription before it gives the hold back. PlayTrack and StopTrack
 * both reach the jukebox through Box, so they share one lookup.
 */
#include "features/calendars/dailybonuscalendar/themes/ThemeSoundController.h"

#include "core/config/AudioManager.h"
#include "features/calendars/dailybonuscalendar/CalendarMute.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/LocalStorage.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "ui/Jukebox.h"

namespace features::calendars::DailyBonusCalendar::Themes {

void ThemeSoundController::Awake() {
    CalendarMute::Hold();
    _holding = true;
    if (auto* event = DailyBonusCalendar::Event::Instance()) {
        _soundStatus = event->SoundStatusChanged.SubscribeScoped(
            [](bool isMute) { UpdateSoundStatus(isMute); });
    }
    UpdateSoundStatus(foundation::LocalStorage::GetPlayerPref(
        DailyBonusCalendar::Event::SoundStatusKey(), false));
}

void ThemeSoundController::OnDestroy() {
    _soundStatus.Reset();
    // The flag pairs this release with the Hold in Awake, so a controller that never woke gives
    // nothing back.
    if (_holding) {
        _holding = false;
        CalendarMute::Release();
    }
}

void ThemeSoundController::UpdateSoundStatus(bool isMute) {
    core::app::AudioManager::Instance().SetMuted(isMute);
    foundation::LocalStorage::SetPlayerPref(DailyBonusCalendar::Event::SoundStatusKey(), isMute);
}

ui::Jukebox* ThemeSoundController::Box() {
    if (!_searched) {
        // Set before the lookup, so a missing jukebox is remembered as well and not searched for
        // again.
        _searched = true;
        if (auto* box = GetObject().GetComponent<ui::Jukebox>()) {
            _jukebox = platform::engine::Ref<ui::Jukebox>(box);
        }
    }
    return _jukebox.Get();
}

double ThemeSoundController::PlayTrack(const std::string& name, bool loop) {
    auto* box = Box();
    auto* source = box ? box->GetTrack(baseSfxAddress + name) : nullptr;
    if (!source) {
        return 0;
    }
    // Set before the playing check, so a track already sounding takes on looping without a
    // restart.
    source->SetLoop(loop);
    if (loop && source->IsPlaying()) {
        return 0;
    }
    box->PlayTrack(baseSfxAddress + name);
    return source->Clip() ? source->Clip()->Length() : 0;
}

void ThemeSoundController::StopTrack(const std::string& name) {
    auto* box = Box();
    if (box && box->GetTrack(baseSfxAddress + name)) {
        box->StopTrack(baseSfxAddress + name);
    }
}

}  // namespace features::calendars::DailyBonusCalendar::Themes
