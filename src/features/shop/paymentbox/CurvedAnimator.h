#pragma once
// CurvedAnimator: flies its object along a quadratic curve from `start` over `mid` to `end`,
// scaling from startScale to (0.5, 0.5, 1), turning from startRotation to none and, with
// fadeIn, fading in (namespace features::shop::PaymentBox).
//
//   animator.duration = 0.6;  animator.successiveDelay = 0.2;   // set in the template
//   animator.Play();          // the third sibling starts 0.4 s later
//
// Time: each frame p = elapsed / duration and v = p x curve(p) pose the object
// (InterpolateAll); the position clamps v to 0..1, scale and rotation do not, so a curve
// ending above 1 overshoots them. At the end the object rests at `end`, scale (0.5, 0.5, 1),
// no rotation, full opacity.
//
// Rules: main thread only. Engine time; a disabled object does not advance.

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/AnimationCurve.h"

namespace features::shop::PaymentBox {

class CurvedAnimator : public platform::engine::Component {
public:
    // --- Set in the template
    platform::tween::AnimationCurve curve = platform::tween::AnimationCurve::Linear(0, 1, 1, 1);
    double duration = 0.6;
    double successiveDelay = 0;
    bool fadeIn = true;
    platform::engine::Vector3 startScale{1, 1, 1};
    platform::engine::Vector3 startRotation{0, 0, 0};
    platform::engine::Vector2 start;
    platform::engine::Vector2 mid;
    platform::engine::Vector2 end;

    static constexpr platform::engine::Vector3 TargetScale{0.5, 0.5, 1};

    void Initialize();
    // With successiveDelay above 0, Play(successiveDelay x the sibling index); otherwise now.
    void Play();
    void Play(double delay);
    void InterpolateAll(double value);
    double ElapsedTime() const { return _elapsedTime; }

protected:
    void Awake() override { Initialize(); }
    void Update() override;

private:
    void SetOpacity(double alpha);

    double _elapsedTime = 0;
    double _delay = 0;
    bool _isPlaying = false;
};

}  // namespace features::shop::PaymentBox
