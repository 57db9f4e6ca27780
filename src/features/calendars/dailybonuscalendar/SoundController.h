#pragma once
// SoundController: the sounds of one calendar scene and the calendar's mute switch (namespace
// features::calendars::DailyBonusCalendar). The scene's builder adds it with the scene's
// jukebox; the class-wide operations act on the registered instance.
//
//   auto& sound = sceneRoot.AddComponent<SoundController>();
//   sound.jukebox = &jukebox;
//   SoundController::Instance()->PlayIntro();     // an intro, then an ambient effect
//   event.SetSoundEnabled(true);                  // mutes the app and stores the choice
//
// Mute. The player's choice is stored per user under Event::SoundStatusKey (JSON true =
// muted) and applied to the app-wide mute while a calendar scene lives. Several controllers
// may live at once, the themes' own among them: the app's own mute is remembered by the first
// one created and given back when the last one goes (CalendarMute); the instance falls back to
// a controller still alive.
//
// Theme. Under the Egypt theme, which brings its own sounds, a controller does nothing: it
// neither registers nor applies the flag, and plays nothing.
//
// Rules: main thread only. Missing tracks and clips are logged and skipped.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
}

namespace features::calendars::DailyBonusCalendar {

class SoundController : public platform::engine::Component {
public:
    enum class DefaultSounds {
        None = 0,
        Ambient = 1,
        Intro1 = 2,
        Intro2 = 3,
        Intro3 = 4,
        DayClick1 = 5,
        DayClick2 = 6,
        DayClick3 = 7,
        DayClick4 = 8,
        DayClick5 = 9,
        DayClick6 = 10,
        DayClick7 = 11,
        ShowDayReward = 12,
        OpenDay01 = 13,
        OpenDay02 = 14,
        AmbientFX01 = 15,
        AmbientFX02 = 16,
    };
    static constexpr int RandomDraws = 10;

    // --- Set in the scene
    platform::engine::Ref<ui::Jukebox> jukebox;

    // The registered controller, or null.
    static SoundController* Instance();
    static const std::map<DefaultSounds, std::string>& SoundTrackNameMapping();
    // The sound's table name; none without an entry.
    static const std::string* GetSoundTrackName(DefaultSounds sound);

    // --- Playing (each returns the clip's length in seconds, 0 when nothing played)
    void PlayIntro();
    void PlayDayClick();
    void PlayOpenDay();
    void PlayAmbientFx();
    double Play(DefaultSounds sound);
    double Play(const std::string& trackName, bool loop);
    void Stop(DefaultSounds sound);
    void StopDayVisible(int dayNumber);
    // Up to RandomDraws random picks; the first whose track exists, else None.
    DefaultSounds GetRandomSfx(const std::vector<DefaultSounds>& sounds);

    // Sets the app-wide mute and stores the flag.
    static void UpdateSoundStatus(bool isMute);
    // The theme's address of "sounds/".
    static std::string BaseSoundAddress();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Silent() const;
    bool HasTrack(const std::string& name);

    bool _registered = false;
    platform::engine::Subscription _soundStatus;
};

}  // namespace features::calendars::DailyBonusCalendar
