/*
 * Drives the cup's repeated shake from the number of throws left. Initialize reads the event and
 * either starts the repeat or stops it, and Update counts down to the next shake while _isInvoked
 * is set. Initialize can be called again whenever the throws change.
 */
#include "features/minigames/treasurequest/DiceCup.h"

#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::minigames::TreasureQuest {

void DiceCup::Initialize() {
    const auto* event = Event::Instance();
    _isEmpty = !event || !event->Data() || event->Data()->AmountThrows < 1;
    if (auto* text = playTxt.Get()) {
        text->SetActive(!_isEmpty);
    }
    if (_isEmpty) {
        if (auto* group = dices.Get()) {
            group->SetAlpha(0);
        }
        StopShakeCupAnimation();
        return;
    }
    if (!_isInvoked) {
        // The guard keeps a running countdown as it is; only a stopped cup shakes at once and
        // starts a full delay.
        _isInvoked = true;
        _untilNext = delay;
        PlayShakeCupAnimation();
    }
    if (auto* group = dices.Get()) {
        group->SetAlpha(1);
        group->GetObject().SetActive(true);
    }
}

void DiceCup::Update() {
    if (!_isInvoked) {
        return;
    }
    _untilNext -= platform::engine::Time::DeltaTime();
    if (_untilNext <= 0) {
        // Adding to the remainder keeps the rhythm steady: at -0.1 with a delay of 2.5 the next
        // shake comes in 2.4 seconds. With no positive delay the shake's own duration is the
        // interval.
        _untilNext += delay > 0 ? delay : duration;
        PlayShakeCupAnimation();
    }
}

void DiceCup::PlayShakeCupAnimation() {
    auto* cup = holder.Get();
    if (!cup) {
        return;
    }
    ++_shakes;
    // The previous shake is ended first so that two tweens never turn the cup at once.
    _shakeAnimation.Kill();
    _shakeAnimation = platform::tween::ShakeRotation(cup->GetTransform(), duration, rotation,
                                                     Vibrato, Randomness, true)
                          .SetEase(ease);
}

void DiceCup::StopShakeCupAnimation() {
    _shakeAnimation.Kill();
    _isInvoked = false;
    if (auto* cup = holder.Get()) {
        // A shake killed halfway leaves the cup tilted, so it is set upright after the kill.
        cup->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
}

}  // namespace features::minigames::TreasureQuest
