#pragma once
// Pig: the animated pig of the piggy-bank scene (namespace features::shop::Piggybank). It plays
// the stage's animations on track 0 of its skeleton view and the sounds that go with them:
//
//   pig.Init(2);            // "2-open" with the pig and coin sounds, then "2-idle" looping
//   pig.ChangeState(1);     // "2-changeto-1", then "1-idle"
//   pig.Collect([] { ... }); // "1-crash" with hammer and crack sounds, then "1-crash-idle"
//   pig.Crashed(1);         // the broken pig of a crack that happened earlier, silent
//
// Stage 0 counts as stage 1. After Collect the current state is 0.
//
// Rules: main thread only; the handlers of an animation run once each.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace ui {
class Jukebox;
}

namespace features::shop::Piggybank {

class Pig : public platform::engine::Component {
public:
    static constexpr std::string_view PigSfx = "piggybank/Audio/pig";
    static constexpr std::string_view Coin1Sfx = "piggybank/Audio/coin1";
    static constexpr std::string_view Coin2Sfx = "piggybank/Audio/coin2";
    static constexpr std::string_view Coin3Sfx = "piggybank/Audio/coin3";
    static constexpr std::string_view HammerRotateSfx = "piggybank/Audio/hammer_rotate";
    static constexpr std::string_view HammerHitSfx = "piggybank/Audio/hammer-hit";
    static constexpr std::string_view CrackSfx = "piggybank/Audio/piggy-crack";
    static constexpr std::string_view BreakSfx = "piggybank/Audio/breaking-piggy";

    // --- Set in the scene
    platform::engine::Ref<platform::device::SkeletonAnimation> skeletonGraphic;
    platform::engine::Ref<ui::Jukebox> jukebox;

    static std::string OpenAnimation(int stage);
    static std::string IdleAnimation(int stage);
    static std::string ChangeAnimation(int from, int to);
    static std::string CrashAnimation(int stage);
    static std::string CrashIdleAnimation(int stage);

    void Init(int stateIndex);
    void ChangeState(int to);
    void Collect(std::function<void()> onComplete);
    void Crashed(int stage);
    int CurrentState() const { return _currentState; }

private:
    void Loop(const std::string& animation);
    void PlayLater(std::string_view track, double delay);

    int _currentState = 0;
};

}  // namespace features::shop::Piggybank
