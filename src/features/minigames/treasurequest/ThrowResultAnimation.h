#pragma once
// TreasureQuest::ThrowResultAnimation: the last step of the throw (namespace
// features::minigames::TreasureQuest): both dice fly from their start to their end along a
// Bézier through their middle point, growing to full size and untwisting, show the thrown faces
// of GameScene::LastRollDice (number below 1: the reward face), pulse for showDuration, and the
// holder shrinks away.
//
// Without dice of a throw the dice show what they showed before; a face without a picture
// leaves its die as it was.
//
// Rules: main thread only. The flight runs on engine time (Update).

#include <functional>

#include "features/minigames/treasurequest/IAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace features::minigames::TreasureQuest {

class Dice;

struct DiceAnimationData {
    platform::engine::Ref<Dice> dice;
    platform::engine::Vector3 startScale{0.3, 0.3, 1};
    platform::engine::Vector3 startRotation{0, 0, 180};
    platform::engine::Vector2 startPosition{0, 0};
    platform::engine::Vector2 midPosition{0, 0};
    platform::engine::Vector2 endPosition{0, 0};

    void Initialize() const;
    // The pose at t: scale and rotation by t, position on the curve at u.
    void Apply(double t, double u) const;
};

class ThrowResultAnimation : public platform::engine::Component, public IAnimation {
public:
    // --- Set in the scene
    DiceAnimationData leftDice;
    DiceAnimationData rightDice;
    platform::tween::AnimationCurve curve{{{0, 1, 0, 0}, {1, 1, 0, 0}}};
    platform::engine::Ref<platform::engine::Object> holder;
    double duration = 0.6;
    double showDuration = 1.0;
    double scaleOutDuration = 0.3;

    void Initialize() override;
    void Play(std::function<void()> completion) override;
    void Stop() override;

    bool IsPlaying() const { return _isPlaying; }

protected:
    void Update() override;

private:
    void PrepareDices();
    void ShowResult();

    double _elapsedTime = 0;
    bool _isPlaying = false;
    std::function<void()> _callback;
    platform::tween::TweenHandle _show;
};

}  // namespace features::minigames::TreasureQuest
