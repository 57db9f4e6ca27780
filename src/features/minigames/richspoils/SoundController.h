#pragma once
// SoundController: the suitcase game's sounds, played on the open game scene's jukebox
// (namespace features::minigames::RichSpoils). SfxMapping names the tracks.
//
//   SoundController::Play(SfxMapping::CaseSelectMusic, true);
//   SoundController::PlayRandomCaseDrop();        // case_drop1 .. case_drop3
//
// Without an open game scene, or for a track the jukebox does not hold, nothing plays.
//
// Rules: main thread only.

#include <string>
#include <string_view>

namespace features::minigames::RichSpoils {

struct SfxMapping {
    static constexpr std::string_view BaseAddress = "richspoils/sounds";
    static constexpr std::string_view CaseSelectMusic = "richspoils/sounds/case_select_music";
    static constexpr std::string_view DealMusic = "richspoils/sounds/deal_music";
    static constexpr std::string_view CaseOpen = "richspoils/sounds/case_open";
    static constexpr std::string_view CaseClose = "richspoils/sounds/case_close";
    static constexpr std::string_view ListMarker = "richspoils/sounds/list_marker";
    static constexpr std::string_view DealCar = "richspoils/sounds/deal_car";
    static constexpr std::string_view DealCoinsKling = "richspoils/sounds/deal_coin_kling";
    static constexpr std::string_view DealButtonWush = "richspoils/sounds/deal_button_wush";
    static constexpr std::string_view DealDecideHmm = "richspoils/sounds/deal_decide_hmm";
    static constexpr std::string_view DealCoinUpUp = "richspoils/sounds/deal_coin_upup";
    static constexpr std::string_view IntroDoorOpen = "richspoils/sounds/intro_door_open";
    static constexpr std::string_view IntroDoorClose = "richspoils/sounds/intro_door_close";
    static std::string CaseDrop(int n);
    static std::string DealAcceptLaugh(int n);
};

class SoundController {
public:
    static void Play(std::string_view track, bool loop);
    static void Stop(std::string_view track);
    static void PlayRandomCaseDrop();
    static void PlayRandomDealAcceptLaugh();
};

}  // namespace features::minigames::RichSpoils
