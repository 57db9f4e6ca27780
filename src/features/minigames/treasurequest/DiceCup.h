#pragma once
// TreasureQuest::DiceCup: the shaking dice cup of the dice board's game teaser (namespace
// features::minigames::TreasureQuest). With throws it shakes at once and then every `delay`
// seconds and shows the dice and the call to play; without throws the dice are transparent and
// it stands still. Initialize again with throws does not start a second repeating shake.
//
// Rules: main thread only. The repeat runs on engine time (Update).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::minigames::TreasureQuest {

class DiceCup : public platform::engine::Component {
public:
    static constexpr int Vibrato = 6;
    static constexpr double Randomness = 90;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> holder;
    platform::engine::Ref<platform::ui::CanvasGroup> dices;
    platform::engine::Ref<platform::engine::Object> playTxt;
    platform::engine::Vector3 rotation{0, 0, 25};
    double duration = 0.6;
    double delay = 2.5;
    platform::tween::Ease ease = platform::tween::Ease::OutQuad;

    void Initialize();
    void PlayShakeCupAnimation();
    void StopShakeCupAnimation();

    bool IsShaking() const { return _isInvoked; }
    bool IsEmpty() const { return _isEmpty; }
    int ShakesStarted() const { return _shakes; }

protected:
    void Update() override;

private:
    bool _isInvoked = false;
    bool _isEmpty = true;
    double _untilNext = 0;
    int _shakes = 0;
    platform::tween::TweenHandle _shakeAnimation;
};

}  // namespace features::minigames::TreasureQuest
