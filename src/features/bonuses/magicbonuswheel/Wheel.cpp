/*
 * Turns the wheel to a field chosen beforehand and reports when it rests there. Setup stores the
 * winning field and must come before Spin; Spin turns the spinner, its completion calls Snap, and
 * Snap's completion calls SpinComplete, which raises OnSpinComplete. QuickSnap cuts the turn short
 * and joins the same path at Snap. While _spinning is set, Update lights the field in focus.
 */
#include "features/bonuses/magicbonuswheel/Wheel.h"

#include <cmath>
#include <exception>
#include <string>

#include "features/bonuses/magicbonuswheel/MagicBonusWheelLogChannel.h"
#include "features/bonuses/magicbonuswheel/WheelField.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/Jukebox.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

// std::fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
double Normalized(double degrees) {
    const double angle = std::fmod(degrees, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

}  // namespace

// Adding half a field puts each field's centre on a multiple of FieldDegrees, and the index falls
// as the angle grows. If there were 8 fields of 45 degrees, 50 would give 8 - floor(72.5 / 45) =
// 7, while 20 gives 8, which wraps to 0, and 340 gives 8 - 8 = 0.
int Wheel::FieldAt(double degrees) {
    const double z = Normalized(degrees);
    const int k = FieldCount - static_cast<int>(std::floor((z + FieldDegrees / 2) / FieldDegrees));
    return k >= FieldCount ? 0 : k;
}

double Wheel::DrawOffset() {
    // A draw of 0.5 lies midway between MinOffset and MaxOffset.
    return MinOffset + platform::engine::Random::Value() * (MaxOffset - MinOffset);
}

// Setup, Spin and Snap each call this first, so they do not depend on which comes first; once the
// spinner is found the search is not repeated.
void Wheel::Resolve() {
    if (_spinner) {
        return;
    }
    auto& self = GetObject();
    _spinner = self.Find("Spinner");
    _highlighter = self.Find("Highlighter");
    if (auto* box = self.Find("Jukebox")) {
        _jukebox = box->GetComponent<ui::Jukebox>();
    }
    _fields =
        _spinner ? _spinner->GetComponentsInChildren<WheelField>(true) : std::vector<WheelField*>{};
}

void Wheel::Setup(int winningField, const std::vector<std::int64_t>& amounts) {
    Resolve();
    _winningField = winningField;
    _amounts = amounts;
    // Bounded by both lists, so surplus amounts or surplus fields are left alone.
    for (std::size_t i = 0; i < amounts.size() && i < _fields.size(); ++i) {
        _fields[i]->SetPrizeAmount(amounts[i]);
    }
    if (_spinner) {
        auto& transform = _spinner->GetTransform();
        auto angles = transform.LocalEulerAngles();
        // Added to the present angle, so each call of Setup turns the spinner further.
        angles.z += SetupTurn(winningField);
        transform.SetLocalEulerAngles(angles);
    }
    PlayTrack("Spin");
}

void Wheel::Spin() {
    Resolve();
    if (!_spinner) {
        foundation::Log::Warning("Magic wheel without a spinner; the spin ends at once",
                                 LogChannelName);
        // Completes all the same, so whoever waits for OnSpinComplete can go on.
        SpinComplete();
        return;
    }
    _spinning = true;
    const platform::engine::Ref<Wheel> self(this);
    // The turn depends on the rotations and a random offset but not on the winning field: that
    // part was put into the start angle by Setup. The offset lets the wheel stop off centre, and
    // Snap then moves it to the exact angle.
    _spin = platform::tween::Rotate(_spinner->GetTransform(),
                                    {0, 0, SpinTurn(minimumRotations, DrawOffset())}, rotationTime,
                                    platform::tween::RotateMode::Add)
                .SetEase(animationCurve)
                .OnComplete([self] {
                    if (auto* wheel = self.Get()) {
                        wheel->Snap(SnapSeconds);
                    }
                });
}

// Ends only the turn; a snap already under way goes on.
void Wheel::Stop() {
    if (_spin.IsActive()) {
        _spin.Kill();
    }
}

void Wheel::QuickSnap() {
    Stop();
    Snap(QuickSnapSeconds);
}

void Wheel::Snap(double seconds) {
    Resolve();
    // From here on Update leaves the highlight and the "Ping" track alone while the spinner
    // settles.
    _spinning = false;
    if (!_spinner) {
        SpinComplete();
        return;
    }
    // An older snap is ended first, so two of them do not pull at the same spinner.
    if (_snap.IsActive()) {
        _snap.Kill();
    }
    const platform::engine::Ref<Wheel> self(this);
    _snap = platform::tween::Rotate(_spinner->GetTransform(), {0, 0, FieldAngle(_winningField)},
                                    seconds, platform::tween::RotateMode::Shortest)
                .OnComplete([self] {
                    if (auto* wheel = self.Get()) {
                        wheel->SpinComplete();
                    }
                });
}

void Wheel::SpinComplete() {
    PlayTrack("Win");
    PlayTrack("Spin");
    if (prize) {
        // Activated before the event is raised, so its listeners find the object active.
        prize->SetActive(true);
    }
    if (logoExitAnim) {
        logoExitAnim->Restart();
    }
    OnSpinComplete.Raise();
}

double Wheel::SpinnerAngle() const {
    return _spinner ? Normalized(_spinner->GetTransform().LocalEulerAngles().z) : 0;
}

void Wheel::Update() {
    if (_spinning) {
        FollowFocus();
    }
}

void Wheel::FollowFocus() {
    const int field = FieldAt(SpinnerAngle());
    // The tweens and the "Ping" run once per field crossed and not on each frame, while Highlight
    // below is called on each frame.
    if (field != _fieldInFocus) {
        _fieldInFocus = field;
        if (_highlighter) {
            for (auto* animation :
                 _highlighter->GetComponentsInChildren<platform::tween::TweenAnimation>(true)) {
                animation->Restart();
            }
        }
        PlayTrack("Ping");
    }
    // The index comes from the angle alone, so it may exceed the fields found in the scene.
    if (field < static_cast<int>(_fields.size())) {
        _fields[field]->Highlight();
    }
}

void Wheel::PlayTrack(const char* track) {
    if (!_jukebox || !_jukebox->GetTrack(track)) {
        return;
    }
    // A failing sound is only logged: SpinComplete plays its tracks before raising OnSpinComplete,
    // and an exception let through here would keep that event from being raised.
    try {
        _jukebox->PlayTrack(track);
    } catch (const std::exception& e) {
        foundation::Log::Warning(std::string("Magic wheel track ") + track + ": " + e.what(),
                                 LogChannelName);
    }
}

void Wheel::OnDestroy() {
    Stop();
    if (_snap.IsActive()) {
        _snap.Kill();
    }
    Component::OnDestroy();
}

}  // namespace features::bonuses::MagicBonusWheel
