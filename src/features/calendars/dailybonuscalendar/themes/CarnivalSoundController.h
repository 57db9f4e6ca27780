#pragma once
// Carnival::CarnivalSoundController: the Carnival theme's sounds (namespace
// features::calendars::DailyBonusCalendar::Themes::Carnival), from
// "dailybonuscalendarcarnival/sounds/" + the sound's name.
//
//   CarnivalSoundController::Intro();    // intro_1, the ambient loop its length + 5 s later
//
// The class-wide operations act on the last controller made while it lives, and do nothing
// without one.
//
// Rules: main thread only. The ambient start after the intro ends with the component.

#include <string>
#include <string_view>
#include <vector>

#include "features/calendars/dailybonuscalendar/themes/ThemeSoundController.h"

namespace features::calendars::DailyBonusCalendar::Themes::Carnival {

enum class SoundsList {
    ambient = 0,
    click = 1,
    collect = 2,
    intro_1 = 3,
    new_door = 4,
    popup_1 = 5,
    popup_2 = 6,
    showReward_1 = 7,
    showReward_2 = 8,
};

std::string_view NameOf(SoundsList sound);

class CarnivalSoundController : public ThemeSoundController {
public:
    static constexpr std::string_view BaseSfxAddress = "dailybonuscalendarcarnival/sounds/";
    static constexpr double AmbientAfterIntro = 5.0;

    CarnivalSoundController() { baseSfxAddress = std::string(BaseSfxAddress); }

    static CarnivalSoundController* Instance();

    static double Play(SoundsList sound, bool loop = false);
    static void Stop(SoundsList sound);
    static SoundsList GetRandomSfx(const std::vector<SoundsList>& sounds);

    static void PlayAmbient();
    static void StopAmbient();
    static void Click();
    static void NewDoor();
    static void PopUp();
    static void ShowReward();
    static void Collect();
    static void Intro();

protected:
    void Awake() override;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Carnival
