/*
 * Moves an object through a timed pose change, frame by frame. Play puts it in the start pose and
 * arms the timer; Update first uses up the delay, then turns elapsed time into a value for
 * InterpolateAll, and finally sets the end pose itself. _isPlaying gates Update, so a finished
 * object is left alone until the next Play.
 */
#include "features/shop/paymentbox/CurvedAnimator.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::shop::PaymentBox {

namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;

Vector3 Lerp(Vector3 from, Vector3 to, double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
            from.z + (to.z - from.z) * t};
}

Vector2 Lerp(Vector2 from, Vector2 to, double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

}  // namespace

void CurvedAnimator::SetOpacity(double alpha) {
    auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    // The group is added on first use, so the template need not carry one.
    if (!group) {
        group = &GetObject().AddComponent<platform::ui::CanvasGroup>();
    }
    group->SetAlpha(alpha);
}

void CurvedAnimator::Initialize() {
    _elapsedTime = 0;
    if (fadeIn) {
        SetOpacity(0);
    }
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition(start);
    auto& transform = GetObject().GetTransform();
    transform.SetLocalScale(startScale);
    transform.SetLocalEulerAngles(startRotation);
}

void CurvedAnimator::Play() {
    if (successiveDelay > 0) {
        Play(successiveDelay * static_cast<double>(GetObject().SiblingIndex()));
        return;
    }
    Play(0);
}

void CurvedAnimator::Play(double delay) {
    // Resetting here makes a repeated Play start over, and the object waits out its delay in the
    // start pose, invisible with fadeIn.
    Initialize();
    _delay = delay;
    _isPlaying = true;
}

void CurvedAnimator::InterpolateAll(double value) {
    const double t = std::clamp(value, 0.0, 1.0);
    // Two nested blends form the curve: at t = 0.5 the position is a quarter start, half mid and a
    // quarter end.
    const Vector2 a = Lerp(start, mid, t);
    const Vector2 b = Lerp(mid, end, t);
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition(Lerp(a, b, t));
    auto& transform = GetObject().GetTransform();
    transform.SetLocalScale(Lerp(startScale, TargetScale, value));
    transform.SetLocalEulerAngles(Lerp(startRotation, Vector3{0, 0, 0}, value));
    if (fadeIn) {
        SetOpacity(value);
    }
}

void CurvedAnimator::Update() {
    if (!_isPlaying) {
        return;
    }
    double step = platform::engine::Time::DeltaTime();
    if (_delay > 0) {
        // Time left over from the delay counts towards the flight: with 0.1 s to wait and a 0.15 s
        // frame, 0.05 s is added to _elapsedTime.
        const double waited = std::min(_delay, step);
        _delay -= waited;
        step -= waited;
        if (_delay > 0) {
            return;
        }
    }
    _elapsedTime += step;
    // A duration of 0 fails this test and goes straight to the end pose, so the division is never
    // by zero.
    if (_elapsedTime < duration) {
        const double p = _elapsedTime / duration;
        InterpolateAll(p * curve.Evaluate(p));
        return;
    }
    _isPlaying = false;
    if (fadeIn) {
        SetOpacity(1);
    }
    platform::ui::EnsureRect(GetObject()).SetAnchoredPosition(end);
    auto& transform = GetObject().GetTransform();
    transform.SetLocalScale(TargetScale);
    transform.SetLocalEulerAngles({0, 0, 0});
}

}  // namespace features::shop::PaymentBox
