#pragma once
// Egypt::EgyptSoundController: the Egypt theme's sounds (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt), from
// "dailybonuscalendaregypt/sounds/dbcEgyptSfx/" + the sound's name. The calendar's own
// controller stays silent in this theme.
//
//   EgyptSoundController::Intro();    // one of intro_1..intro_4, the ambient loop after 2/3 of it
//   EgyptSoundController::PopUp();    // popup_1 or popup_2
//
// The class-wide operations act on the last controller made while it lives, and do nothing
// without one.
//
// Rules: main thread only. The ambient start after the intro ends with the component.

#include <string>
#include <string_view>
#include <vector>

#include "features/calendars/dailybonuscalendar/themes/ThemeSoundController.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

enum class SoundsList {
    ambient = 0,
    click = 1,
    collect = 2,
    intro_1 = 3,
    intro_2 = 4,
    intro_3 = 5,
    intro_4 = 6,
    new_door = 7,
    popup_1 = 8,
    popup_2 = 9,
    showReward_1 = 10,
    showReward_2 = 11,
    zoom_long = 12,
    zoom_short = 13,
};

std::string_view NameOf(SoundsList sound);

class EgyptSoundController : public ThemeSoundController {
public:
    static constexpr std::string_view BaseSfxAddress =
        "dailybonuscalendaregypt/sounds/dbcEgyptSfx/";

    EgyptSoundController() { baseSfxAddress = std::string(BaseSfxAddress); }

    static EgyptSoundController* Instance();

    // The clip's length in seconds; 0 when nothing started.
    static double Play(SoundsList sound, bool loop = false);
    static void Stop(SoundsList sound);
    // A uniformly drawn element of the list.
    static SoundsList GetRandomSfx(const std::vector<SoundsList>& sounds);

    static void PlayAmbient();
    static void StopAmbient();
    static void Click();
    static void NewDoor();
    static void PopUp();
    static void ShowReward();
    static void Collect();
    static void ZoomIn();
    static void Intro();

protected:
    void Awake() override;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
