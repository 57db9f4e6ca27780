/*
 * Moves the barrel by tween or by hand and derives its sound and events from the angle that
 * results. Each motion calls SetAngle and then OnSpinning, which compares the new rotation with
 * the _lastAngle and _lastField of the step before. Setup comes before any turn, because it fixes
 * the target angle, the spin loop and these starting values. The tween callbacks hold a Ref to the
 * reel and test it, so a reel that is gone by then is skipped.
 */
#include "features/collection/vovedarowheel/Reel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/collection/vovedarowheel/Prize.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "foundation/Log.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Material.h"
#include "ui/Jukebox.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::tween::Tweens;

// fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330, while 725 becomes 5.
double Wrap360(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

double Reel::Angle() const {
    return GetObject().GetTransform().LocalEulerAngles().x;
}

void Reel::SetAngle(double degrees) {
    auto& transform = GetObject().GetTransform();
    auto euler = transform.LocalEulerAngles();
    euler.x = degrees;
    transform.SetLocalEulerAngles(euler);
}

double Reel::FieldAngle() const {
    // A reel without prizes counts as one full-circle field, which avoids a division by zero.
    return FieldCount() > 0 ? 360.0 / FieldCount() : 360.0;
}

const std::vector<double>& Reel::FieldBoundaries() {
    // Built on the first call and then kept, so prizes must be complete by then. Ten fields give
    // 18, 54 and so on up to 342, each the upper edge of its field.
    if (_fieldBoundaries.empty()) {
        for (int i = 0; i < FieldCount(); ++i) {
            _fieldBoundaries.push_back(FieldAngle() * i + FieldAngle() * 0.5);
        }
    }
    return _fieldBoundaries;
}

double Reel::ReelRotation() const {
    return Wrap360(Angle());
}

int Reel::CurrentField() {
    const double rotation = ReelRotation();
    const auto& boundaries = FieldBoundaries();
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
        // The first edge above the rotation names the field: 20 degrees is past 18 but below 54,
        // so it is field 1.
        if (boundaries[i] > rotation) {
            return static_cast<int>(i);
        }
    }
    // Field 0 lies on both sides of zero: 350 degrees is past the last edge, 342, and belongs to
    // it again.
    return 0;
}

void Reel::Setup(const std::vector<core::data::RewardHelper::Reward>& rewards,
                 int winningRewardIndex) {
    // A mismatch is only logged; the loop at the end fills as many fields as both lists have.
    if (static_cast<int>(rewards.size()) != FieldCount()) {
        foundation::Log::Error("The amount of rewards doesn't match the Reel!\nPrizes: " +
                                   std::to_string(FieldCount()) +
                                   " | Rewards: " + std::to_string(rewards.size()),
                               LogChannelName);
    }
    GetObject().SetActive(true);
    if (auto* box = jukebox.Get()) {
        if (auto* loop = box->GetTrack("SpinLoop")) {
            _aSpinLoop = platform::engine::Ref<platform::device::AudioSource>(*loop);
            loop->SetMute(true);
        }
    }
    _targetAngle = FieldAngle() * winningRewardIndex;
    // Without these two, the first step would be measured from a stale angle and field.
    _lastAngle = ReelRotation();
    _lastField = CurrentField();
    for (std::size_t i = 0; i < prizes.size() && i < rewards.size(); ++i) {
        if (auto* prize = prizes[i].Get()) {
            prize->SetReward(rewards[i]);
        }
    }
}

void Reel::Skin(platform::engine::Color colorTop, platform::engine::Color colorBot) {
    if (reelMaterial) {
        reelMaterial->SetColor("_ColorTop", colorTop);
        reelMaterial->SetColor("_ColorBot", colorBot);
    }
}

platform::engine::Task<void> Reel::EntryAnimation() {
    const platform::engine::Ref<Reel> self(this);
    // The barrel's own angle is the goal of the tween, so the entry turn starts at 90 degrees and
    // settles where the reel stood before, with a slight overshoot from OutBack.
    const double present = Angle();
    _reelTween.Kill();
    _reelTween = Tweens::Float(90, present, 1.5,
                               [self](double angle) {
                                   if (auto* reel = self.Get()) {
                                       reel->SetAngle(angle);
                                       reel->OnSpinning();
                                   }
                               })
                     .SetTarget(GetObject().GetTransform())
                     .SetEase(platform::tween::Ease::OutBack);
    platform::engine::Delay(0.5).OnCompleted([self] {
        auto* reel = self.Get();
        if (reel && !reel->prizes.empty()) {
            if (auto* first = reel->prizes.front().Get()) {
                first->Highlight();
            }
        }
    });
    // Looks at the tween once a frame. The reel may be destroyed during the wait, so it is fetched
    // again through self each time.
    while (true) {
        co_await platform::engine::Delay(0);
        auto* reel = self.Get();
        if (!reel || !reel->_reelTween.IsPlaying()) {
            co_return;
        }
    }
}

void Reel::Rotate(float angularVelocity) {
    _reelTween.Kill();
    SetAngle(Angle() + angularVelocity);
    OnSpinning();
}

// The factor works out as 1 - (0.8 x velocity / 30) squared, so a faster spin takes less time per
// degree. With timeManipulation 100, 1080 degrees at velocity 15 take 10.8 x 0.84 = 9.07 s.
double Reel::GetTime(double targetRotation, double velocity) const {
    const double k = 1.0 - 0.8 * velocity / 30.0;
    return targetRotation / timeManipulation * (1.0 - (1.0 - k) * (1.0 - k));
}

void Reel::SpinReal(float angularVelocity) {
    const double speed = std::abs(angularVelocity);
    const double rotation = speed / speedPerRotation * 360.0;
    SpinAnimation(rotation, angularVelocity > 0, GetTime(rotation, speed), realEasing);
}

void Reel::SpinFake(float angularVelocity) {
    // The distance to the target in the direction of the spin. From 200 to a target of 108 it is
    // 268 degrees forward and 92 backward; adding 360 before fmod keeps it from being negative.
    const double a =
        angularVelocity > 0 ? _targetAngle - ReelRotation() : ReelRotation() - _targetAngle;
    const double rest = std::fmod(a + 360.0, 360.0);
    const double speed = std::abs(angularVelocity);
    // Integer division drops the part turn: speed 8 at 5 per rotation gives 576 degrees, of which
    // one whole turn, 360, remains. A part turn left in would move the stop away from the target.
    const auto whole = static_cast<std::int64_t>(speed / speedPerRotation * 360.0);
    const double turns = static_cast<double>(whole / 360 * 360);
    // Below half a field to either side, so the stop varies but stays in the winning field: at
    // most 16.2 degrees for fields of 36, whose edges are 18 away.
    const double jitter =
        platform::engine::Random::Range(-0.45 * FieldAngle(), 0.45 * FieldAngle());
    const double total = rest + turns + jitter;
    const double time = GetTime(total, speed);
    // Sounds still pending from an earlier spin would otherwise play in the middle of this one.
    if (_soundScape.IsRunning()) {
        StopRoutine(_soundScape);
    }
    _soundScape = StartRoutine(SoundScape(time));
    _fakeSpin = true;
    SpinAnimation(total, angularVelocity > 0, time, fakeEasing);
}

void Reel::SpinAnimation(double addRotation, bool forward, double time,
                         const platform::tween::AnimationCurve& easing) {
    _lastAngle = ReelRotation();
    _reelTween.Kill();
    const platform::engine::Ref<Reel> self(this);
    const double start = Angle();
    // The end angle is not wrapped, so the tween runs through all the turns instead of going
    // straight to the final position.
    const double end = start + (forward ? addRotation : -addRotation);
    _reelTween = Tweens::Float(start, end, time,
                               [self](double angle) {
                                   if (auto* reel = self.Get()) {
                                       reel->SetAngle(angle);
                                       reel->OnSpinning();
                                   }
                               })
                     .SetTarget(GetObject().GetTransform())
                     .SetEase(easing)
                     .OnStart([self] {
                         if (auto* reel = self.Get()) {
                             reel->SpinStart.Raise();
                         }
                     })
                     .OnComplete([self] {
                         auto* reel = self.Get();
                         if (!reel) {
                             return;
                         }
                         if (auto* loop = reel->_aSpinLoop.Get()) {
                             loop->SetMute(true);
                         }
                         reel->SpinComplete.Raise();
                     });
}

platform::engine::Routine Reel::SoundScape(double time) {
    co_await platform::engine::WaitForSeconds{time * 0.5};
    if (auto* box = jukebox.Get()) {
        box->PlayTrack("SlowDown");
    }
    // A spin of 8 s plays "SlowDown" at 4 s, waits 3.5 s and plays "Stop" at 7.5 s. Spins of 1 s
    // or less have no rest and wait a single frame.
    const double rest = time * 0.5 - 0.5;
    if (rest > 0) {
        co_await platform::engine::WaitForSeconds{rest};
    } else {
        co_await platform::engine::WaitFrames{1};
    }
    if (auto* box = jukebox.Get()) {
        box->PlayTrack("Stop");
    }
}

void Reel::OnSpinning() {
    // Brings the difference into the range above -180 up to 180, so crossing zero gives a small
    // step: from 350 to 10 it is 340, then -20.
    double d = std::fmod(_lastAngle - ReelRotation(), 360.0);
    if (d < 0) {
        d += 360.0;
    }
    if (d > 180.0) {
        d -= 360.0;
    }
    Spinning.Raise(static_cast<float>(d));
    const double s = std::abs(d);
    // Pitch rises from 0 to 1 over the first 5 degrees per step and then more slowly, reaching its
    // cap of 1.5 at 20. Volume is already full at 5.
    const double pitchTarget = s <= 5 ? s / 5 : 1 + (s - 5) / 15 * 0.5;
    const double volumeTarget = s / 5;
    // A smoothstep weight between the previous and the new value. With audioSmoothing 2, a frame
    // of 0.1 s gives t 0.2 and w 0.104, so about a tenth of the change is taken over.
    const double t = std::clamp(audioSmoothing * platform::engine::Time::DeltaTime(), 0.0, 1.0);
    const double w = 3 * t * t - 2 * t * t * t;
    const double pitch = std::clamp(pitchTarget * w + _prevPitch * (1 - w), 0.0, 1.5);
    const double volume = std::clamp(volumeTarget * w + _prevVol * (1 - w), 0.0, 1.0);
    const int field = CurrentField();
    if (_fakeSpin && field != _lastField) {
        if (auto* box = jukebox.Get(); box && box->GetTrack("BarrelHit")) {
            box->PlayTrackWithVolume("BarrelHit", volume * 0.3);
        }
    }
    if (auto* loop = _aSpinLoop.Get()) {
        // Set again on each step, so switching the sound on or off takes effect during a turn.
        loop->SetMute(!Feature::SoundEnabled());
        loop->SetVolume(volume);
        loop->SetPitch(pitch);
    }
    _prevVol = volume;
    _prevPitch = pitch;
    // Stored last, since the angle and field comparisons above need the values of the previous
    // step.
    _lastAngle = ReelRotation();
    _lastField = field;
}

}  // namespace features::collection::VovedaroWheel
