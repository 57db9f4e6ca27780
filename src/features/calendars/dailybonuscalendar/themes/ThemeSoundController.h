#pragma once
// ThemeSoundController: the shape that the Egypt and Carnival themes' sound controllers share
// (namespace features::calendars::DailyBonusCalendar::Themes). A theme's scene component that
// plays the theme's sounds from the jukebox on its object, by track name baseSfxAddress +
// the sound's name, and applies the calendar's mute switch exactly as the calendar's own
// controller does.
//
//   auto& sound = root.AddComponent<Egypt::EgyptSoundController>();
//   Egypt::EgyptSoundController::Intro();        // one intro, then the ambient loop
//
// Mute. While it lives it holds CalendarMute (the first controller remembers the app's mute,
// the last one gives it back), follows the event's SoundStatusChanged and applies the stored
// flag when made.
//
// Playing. A missing jukebox or track plays nothing and answers 0; a looping sound already
// playing is left alone (0); otherwise the track plays and the answer is its clip's length.
//
// Rules: main thread only. The jukebox is looked up on first use and kept.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
}

namespace features::calendars::DailyBonusCalendar::Themes {

class ThemeSoundController : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string baseSfxAddress;

    double PlayTrack(const std::string& name, bool loop);
    void StopTrack(const std::string& name);
    // Sets the app-wide mute and stores the flag.
    static void UpdateSoundStatus(bool isMute);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ui::Jukebox* Box();

    platform::engine::Ref<ui::Jukebox> _jukebox;
    bool _searched = false;
    bool _holding = false;
    platform::engine::Subscription _soundStatus;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes
