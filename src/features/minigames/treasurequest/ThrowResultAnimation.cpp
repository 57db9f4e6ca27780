/*
 * Runs the end of a throw in two phases. Play resets the pose and the holder, sets the faces and
 * starts a frame-driven flight; Update moves both dice until duration has passed; ShowResult then
 * hands over to a tween that waits, shrinks the holder and calls Stop. The flight depends on
 * _isPlaying and _elapsedTime, while the second phase lives in _show with _isPlaying already
 * false. Stop is where the completion given to Play gets called.
 */
#include "features/minigames/treasurequest/ThrowResultAnimation.h"

#include <utility>

#include "features/minigames/treasurequest/Dice.h"
#include "features/minigames/treasurequest/FloatScale.h"
#include "features/minigames/treasurequest/GameScene.h"
#include "features/minigames/treasurequest/ThrowMath.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

void DiceAnimationData::Initialize() const {
    if (auto* die = dice.Get()) {
        die->GetTransform().SetLocalScale(startScale);
        platform::ui::EnsureRect(die->GetObject()).SetAnchoredPosition(startPosition);
        die->GetTransform().SetLocalEulerAngles(startRotation);
    }
}

void DiceAnimationData::Apply(double t, double u) const {
    if (auto* die = dice.Get()) {
        platform::ui::EnsureRect(die->GetObject())
            .SetAnchoredPosition(Bezier(startPosition, midPosition, endPosition, u));
        die->GetTransform().SetLocalScale(GrowScale(startScale, t));
        die->GetTransform().SetLocalEulerAngles(Untwist(startRotation, t));
    }
}

void ThrowResultAnimation::Initialize() {
    leftDice.Initialize();
    rightDice.Initialize();
    _isPlaying = false;
    GetObject().SetActive(false);
}

void ThrowResultAnimation::Play(std::function<void()> completion) {
    _callback = std::move(completion);
    GetObject().SetActive(true);
    // ShowResult shrinks the holder to 0, so without this reset a second Play would run inside an
    // invisible box.
    if (auto* box = holder.Get()) {
        box->GetTransform().SetLocalScale({1, 1, 1});
    }
    leftDice.Initialize();
    rightDice.Initialize();
    PrepareDices();
    _isPlaying = true;
    _elapsedTime = 0;
}

void ThrowResultAnimation::PrepareDices() {
    const auto& dice = GameScene::LastRollDice();
    if (!dice) {
        return;
    }
    const auto show = [this](const DiceAnimationData& data, const std::optional<DiceData>& die) {
        auto* view = data.dice.Get();
        if (!view || !die) {
            return;
        }
        if (die->number < 1) {
            view->SetAsReward(true, duration);
        } else {
            view->SetDiceValue(die->number, true, duration);
        }
    };
    show(leftDice, dice->dice1);
    show(rightDice, dice->dice2);
}

void ThrowResultAnimation::Update() {
    if (!_isPlaying) {
        return;
    }
    _elapsedTime += platform::engine::Time::DeltaTime();
    if (_elapsedTime > duration) {
        _isPlaying = false;
        ShowResult();
        return;
    }
    // With duration 0.6 and 0.3 elapsed, t is 0.5. A zero duration gets here only in a frame that
    // adds no time, and the guard then gives 1 instead of dividing by zero.
    const double t = duration > 0 ? _elapsedTime / duration : 1;
    // The curve scales t instead of replacing it: a value of 1 gives u = t, while 0.5 at t = 0.5
    // gives u = 0.25 and holds the dice back on their path.
    const double u = t * curve.Evaluate(t);
    leftDice.Apply(t, u);
    rightDice.Apply(t, u);
}

void ThrowResultAnimation::ShowResult() {
    for (const auto* data : {&leftDice, &rightDice}) {
        if (auto* die = data->dice.Get(); die && die->Float()) {
            die->Float()->IsRun(true);
        }
    }
    // A sequence left from an earlier result could otherwise complete during this one and call
    // Stop too soon.
    _show.Kill();
    const platform::engine::Ref<ThrowResultAnimation> self(this);
    auto sequence = platform::tween::Tweens::Sequence();
    sequence.AppendInterval(showDuration);
    if (auto* box = holder.Get()) {
        sequence.Append(platform::tween::Scale(box->GetTransform(), 0, scaleOutDuration)
                            .SetEase(platform::tween::Ease::InBack));
    }
    sequence.OnComplete([self] {
        if (auto* step = self.Get()) {
            step->Stop();
        }
    });
    _show = sequence;
}

void ThrowResultAnimation::Stop() {
    // The member is emptied before the call, so a second Stop, even one made from inside the
    // callback, does not run it again.
    if (auto callback = std::exchange(_callback, {})) {
        callback();
    }
    GetObject().SetActive(false);
}

}  // namespace features::minigames::TreasureQuest
