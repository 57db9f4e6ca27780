#pragma once
// VovedaroWheel::Reel: the prize barrel of the wheel scene, turned about its own x axis
// (namespace features::collection::VovedaroWheel). Each field shows one prize; field i faces
// the arrows at ReelRotation = FieldAngle x i.
//
//   reel.Setup(prizes, 3);      // 10 fields, the peeked prize on field 3
//   reel.Rotate(2.5);           // by hand, degrees per frame step
//   reel.SpinReal(3);           // a free spin: 3 / speedPerRotation x 360 = 216 degrees
//   reel.SpinFake(5);           // committed: whole turns, then field 3 +- 45 % of a field
//
// Motions. Rotate kills the running tween and turns at once. SpinReal and SpinFake run one
// tween (SpinAnimation) over GetTime seconds with realEasing or fakeEasing; SpinStart is
// raised when it starts and SpinComplete when it ends, after the spin loop is muted. A
// committed spin also plays "SlowDown" at half its time and "Stop" half a second before its
// end, and knocks "BarrelHit" on every field change; free spins and turning by hand never do.
// Every step raises Spinning with the step's angle change (positive when ReelRotation fell)
// and sets the spin loop's volume and pitch from the speed, muted while the feature's sound
// is off.
//
// Rules: main thread only. One tween drives the reel at a time.

#include <cstdint>
#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace platform::device {
class AudioSource;
}
namespace platform::ui {
class Material;
}
namespace ui {
class Jukebox;
}

namespace features::collection::VovedaroWheel {

class Prize;

class Reel : public platform::engine::Component {
public:
    static constexpr float MinSpinVelocity = 0.02f;
    static constexpr float MinStartVelocity = 5.0f;
    static constexpr float MaxSpinVelocity = 30.0f;

    // --- Set in the scene
    float speedPerRotation = 5;
    std::int32_t timeManipulation = 100;
    float audioSmoothing = 2;
    platform::tween::AnimationCurve realEasing;
    platform::tween::AnimationCurve fakeEasing;
    // The barrel's material, with the colours "_ColorTop" and "_ColorBot".
    std::shared_ptr<platform::ui::Material> reelMaterial;
    platform::engine::Ref<ui::Jukebox> jukebox;
    std::vector<platform::engine::Ref<Prize>> prizes;

    platform::engine::Event<> SpinStart;
    platform::engine::Event<> SpinComplete;
    platform::engine::Event<float> Spinning;

    void Setup(const std::vector<core::data::RewardHelper::Reward>& rewards,
               int winningRewardIndex);
    void Skin(platform::engine::Color colorTop, platform::engine::Color colorBot);
    // Completes on the first frame after the entry turn has ended.
    platform::engine::Task<void> EntryAnimation();
    void Rotate(float angularVelocity);
    void SpinReal(float angularVelocity);
    void SpinFake(float angularVelocity);
    double GetTime(double targetRotation, double velocity) const;
    void SpinAnimation(double addRotation, bool forward, double time,
                       const platform::tween::AnimationCurve& easing);
    void OnSpinning();

    // --- Geometry
    int FieldCount() const { return static_cast<int>(prizes.size()); }
    double FieldAngle() const;
    const std::vector<double>& FieldBoundaries();
    // 0 <= angle < 360.
    double ReelRotation() const;
    int CurrentField();
    double TargetAngle() const { return _targetAngle; }
    bool FakeSpin() const { return _fakeSpin; }
    bool IsTweening() const { return _reelTween.IsPlaying(); }
    // The running or last tweened turn's length in seconds.
    double SpinDuration() const { return _reelTween.Duration(); }

private:
    platform::engine::Routine SoundScape(double time);
    void SetAngle(double degrees);
    double Angle() const;

    double _targetAngle = 0;
    double _lastAngle = 0;
    int _lastField = 0;
    bool _fakeSpin = false;
    platform::tween::TweenHandle _reelTween;
    platform::engine::Ref<platform::device::AudioSource> _aSpinLoop;
    double _prevVol = 0;
    double _prevPitch = 0;
    std::vector<double> _fieldBoundaries;
    platform::engine::RoutineHandle _soundScape;
};

}  // namespace features::collection::VovedaroWheel
