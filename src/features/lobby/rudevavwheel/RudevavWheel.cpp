/*
 * Turns the spinner with a single tween and derives the effects from its angle: Update maps the
 * angle to a field during the spin and reacts when it changes, and SpinComplete maps it once more
 * for the final highlights. Setup must run before Spin, because it finds the objects and sets the
 * winning angle. The winning field only shapes the turn; the field highlighted at the end is read
 * from where the spinner stands.
 */
#include "features/lobby/rudevavwheel/RudevavWheel.h"

#include <cmath>
#include <exception>
#include <string>

#include "features/lobby/rudevavwheel/RudevavWheelLogChannel.h"
#include "features/lobby/rudevavwheel/WheelField.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/Jukebox.h"

namespace features::lobby::RudevavWheel {

namespace {

// The Ref is checked again after each wait, as the field may have gone meanwhile. No wait precedes
// the first highlight, so 5 highlights with a gap of 0.2 span 0.8 seconds.
platform::engine::Routine HighlightRepeatedly(platform::engine::Ref<WheelField> field, int times,
                                              double gap) {
    for (int i = 0; i < times; ++i) {
        if (i > 0) {
            co_await platform::engine::WaitForSeconds{gap};
        }
        if (auto* target = field.Get()) {
            target->Highlight();
        }
    }
}

}  // namespace

void RudevavWheel::Setup(int winningField, const std::vector<std::int64_t>& fieldPrizes) {
    platform::engine::Object& self = GetObject();
    _spinner = self.Find("Spinner");
    _electro1 = self.Find("Electro Ring 1");
    _electro2 = self.Find("Electro Ring 2");
    _jukebox = self.GetComponentInChildren<ui::Jukebox>(true);
    _wheelFields = FindFields();
    // With the focus on field 0, a spin from angle 0 gives no ping until another field comes up.
    _fieldInFocus = RudevavField;
    _fieldPrizes = fieldPrizes;
    if (fieldPrizes.size() > _wheelFields.size()) {
        foundation::Log::Warning("Rudevav wheel got " + std::to_string(fieldPrizes.size()) +
                                     " values for " + std::to_string(_wheelFields.size()) +
                                     " fields; the rest are left off",
                                 LogChannelName);
    }
    for (std::size_t i = 0; i < fieldPrizes.size() && i < _wheelFields.size(); ++i) {
        _wheelFields[i]->SetPrizeAmount(fieldPrizes[i]);
    }
    _winningField = winningField;
    _winningAngle = winningField * -FieldDegrees;
}

std::vector<WheelField*> RudevavWheel::FindFields() const {
    auto* spinner = GetObject().Find("Spinner");
    return spinner ? spinner->GetComponentsInChildren<WheelField>(true)
                   : std::vector<WheelField*>{};
}

void RudevavWheel::Spin() {
    if (!_spinner) {
        foundation::Log::Warning("Rudevav wheel without a spinner; the spin completes at once",
                                 LogChannelName);
        SpinComplete();
        return;
    }
    _spinning = true;
    if (_electro1) {
        _electro1->SetActive(true);
    }
    const double r = platform::engine::Random::Range(-MaxStopOffset, MaxStopOffset);
    // Field 4 has the winning angle -120; with r = 5 and 3 rotations the turn is -(5 - 120 + 1080)
    // = -965. From 0 that ends at 115, and FieldAt(115) is 4. The turn is added to the current
    // angle, so landing on the winning field needs a start at a multiple of 360.
    const double turn = -(r + _winningAngle + minimumRotations * 360.0);
    const platform::engine::Ref<RudevavWheel> self(this);
    _spin = platform::tween::Rotate(_spinner->GetTransform(), {0, 0, turn}, rotationTime,
                                    platform::tween::RotateMode::Add)
                .SetEase(animationCurve)
                .OnComplete([self] {
                    if (auto* wheel = self.Get()) {
                        wheel->SpinComplete();
                    }
                });
    PlayTrack("Spin");
}

void RudevavWheel::HighlightRudevavField() {
    if (RudevavField < static_cast<int>(_wheelFields.size())) {
        _wheelFields[RudevavField]->Highlight();
    }
}

double RudevavWheel::SpinnerAngle() const {
    if (!_spinner) {
        return 0;
    }
    const double angle = std::fmod(_spinner->GetTransform().LocalEulerAngles().z, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

// Adding half a field centres each one on its multiple of 30: 14 gives 0 and 16 gives 1. An angle
// of 350 gives floor(365 / 30) = 12, which wraps to 0; -10 becomes 350 first.
int RudevavWheel::FieldAt(double degrees) {
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0) {
        angle += 360.0;
    }
    const int field = static_cast<int>(std::floor((angle + FieldDegrees / 2) / FieldDegrees));
    return field >= FieldCount ? 0 : field;
}

// Compares once per frame, so fields passed between two frames get no highlight or ping.
void RudevavWheel::Update() {
    if (!_spinning) {
        return;
    }
    const int field = FieldAt(SpinnerAngle());
    if (field == _fieldInFocus) {
        return;
    }
    _fieldInFocus = field;
    if (field < static_cast<int>(_wheelFields.size())) {
        _wheelFields[field]->Highlight();
    }
    PlayTrack("Ping");
}

void RudevavWheel::SpinComplete() {
    // The flag and the focus are settled before the event, so listeners see IsSpinning false and
    // the final field.
    _spinning = false;
    _fieldInFocus = FieldAt(SpinnerAngle());
    onSpinComplete.Raise();
    if (_electro1) {
        _electro1->SetActive(false);
    }
    if (_jukebox && _jukebox->GetTrack("Spin")) {
        _jukebox->FadeOut("Spin");
    }
    PlayTrack("Win Bell");
    if (_fieldInFocus < static_cast<int>(_wheelFields.size())) {
        StartRoutine(
            HighlightRepeatedly(platform::engine::Ref<WheelField>(_wheelFields[_fieldInFocus]),
                                FinalHighlights, FinalHighlightGap));
    }
}

void RudevavWheel::PlayTrack(const char* track) {
    if (!_jukebox || !_jukebox->GetTrack(track)) {
        return;
    }
    // A playback exception ends here as a warning, so the spin and its completion carry on without
    // the sound.
    try {
        _jukebox->PlayTrack(track);
    } catch (const std::exception& e) {
        foundation::Log::Warning(std::string("Rudevav wheel track ") + track + ": " + e.what(),
                                 LogChannelName);
    }
}

void RudevavWheel::OnDestroy() {
    // Stops a running tween so that it does not keep turning the spinner after the wheel is gone.
    if (_spin.IsActive()) {
        _spin.Kill();
    }
    Component::OnDestroy();
}

}  // namespace features::lobby::RudevavWheel
