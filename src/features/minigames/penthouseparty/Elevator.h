#pragma once
// PenthouseParty::Elevator: one elevator car (namespace features::minigames::PenthouseParty):
// its floor label ("000"), the floor's target and next reward ("{0} {1}" with the word of
// "penthouseparty.chips"), the reward counting up from 0 in 2.6 s, and two doors that open to
// x -121 / 121 in 2.6 s and close to -39.7 / 39.7 in 2.7 s. The next reward stands in the
// car's level-completed panel (the text's parent).
//
// Rules: main thread only. The fields are set by the template.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class Jukebox;
}

namespace features::minigames::PenthouseParty {

class Elevator : public platform::engine::Component {
public:
    static constexpr std::string_view ChipsLocaKey = "penthouseparty.chips";
    static constexpr double GlobalOpenAnimationDuration = 2.6;
    static constexpr double GlobalCloseAnimationDuration = 2.7;
    static constexpr double DoorOpenPositionX = 121.0;
    static constexpr double DoorClosePositionX = 39.7;
    static constexpr std::string_view DoorOpenSfxPath = "penthouseparty/Audio/door_open";
    static constexpr std::string_view DoorCloseSfxPath = "penthouseparty/Audio/door_close";

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> targetAmount;
    platform::engine::Ref<foundation::SkinableText> rewardAmount;
    platform::engine::Ref<foundation::SkinableText> nextRewardAmount;
    platform::engine::Ref<foundation::SkinableText> currentLevel;
    platform::engine::Ref<platform::engine::Object> doorLeft;
    platform::engine::Ref<platform::engine::Object> doorRight;
    platform::engine::Ref<ui::Jukebox> jukebox;

    // The floor number with at least three digits ("007", "-001", "2000000000").
    static std::string LevelText(int level);

    void Initialize(std::int64_t target, std::int64_t reward, std::int64_t nextReward, int level);
    void OpenDoors();
    // Plays the closing sound at once; the doors move when the sequence plays.
    platform::tween::SequenceHandle GetCloseDoorsSequence();
    void ShowLevelCompleted();
    void HideLevelCompleted();
    void SetLevelIndependent(int level);
    // What the floor label shows.
    std::string LevelLabel() const;

private:
    void Play(std::string_view track);
    void SetLevelCompletedShown(bool shown);

    platform::tween::TweenHandle _count;
};

}  // namespace features::minigames::PenthouseParty
