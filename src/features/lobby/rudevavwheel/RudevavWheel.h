#pragma once
// RudevavWheel: the spinning wheel of twelve 30-degree fields (namespace
// features::lobby::RudevavWheel). Field 0 is the rudevav field.
//
//   wheel.Setup(winningField, wheelValues);     // prizes and where the spin must end
//   wheel.onSpinComplete.Subscribe([] { ... });
//   wheel.Spin();
//
// Setup finds the child "Spinner", the rings "Electro Ring 1" and "Electro Ring 2", the first
// Jukebox among the children and the WheelFields under the spinner (hierarchy order). Field i
// gets prize i for every field there is; more prizes than fields are logged and the rest
// dropped.
//
// Spin: electro ring 1 on, the track "Spin", and the spinner turns (added to where it stands)
// by -(r + winning angle + minimumRotations x 360) degrees over rotationTime with
// animationCurve as its easing, r drawn uniformly from -14 to 14 (so it stops at most 14
// degrees from the winning field's centre). While it turns, each field that comes under the
// pointer (floor((angle + 15) / 30), 12 counting as 0) is highlighted with the track "Ping".
// When it stops: onSpinComplete, ring 1 off, "Spin" fades out, "Win Bell", and the field in
// focus is highlighted five times 0.2 seconds apart.
//
// Rules: main thread only. A missing track or object is skipped quietly; tweens and delays
// end with the component.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace ui {
class Jukebox;
}

namespace features::lobby::RudevavWheel {

class WheelField;

class RudevavWheel : public platform::engine::Component {
public:
    static constexpr int FieldCount = 12;
    static constexpr double FieldDegrees = 30;
    static constexpr int RudevavField = 0;
    // How far from a field's centre the spin may stop.
    static constexpr double MaxStopOffset = 14;
    static constexpr int FinalHighlights = 5;
    static constexpr double FinalHighlightGap = 0.2;

    // --- Set in the scene
    int minimumRotations = 3;
    double rotationTime = 6;
    // The spin's easing; a slow landing by default.
    platform::tween::AnimationCurve animationCurve{{{0, 0, 0, 2.5}, {1, 1, 0, 0}}};
    platform::engine::Event<> onSpinComplete;

    void Setup(int winningField, const std::vector<std::int64_t>& fieldPrizes);
    void Spin();
    void HighlightRudevavField();

    int WinningField() const { return _winningField; }
    double WinningAngle() const { return _winningAngle; }
    int FieldInFocus() const { return _fieldInFocus; }
    bool IsSpinning() const { return _spinning; }
    const std::vector<WheelField*>& Fields() const { return _wheelFields; }
    const std::vector<std::int64_t>& FieldPrizes() const { return _fieldPrizes; }
    // Found by Setup, never switched here.
    platform::engine::Object* ElectroRing2() const { return _electro2; }
    // The WheelFields under the child "Spinner", in hierarchy order (also before Setup).
    std::vector<WheelField*> FindFields() const;
    // The spinner's z angle in [0, 360).
    double SpinnerAngle() const;
    // The field under the pointer at that angle.
    static int FieldAt(double degrees);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SpinComplete();
    void PlayTrack(const char* track);

    platform::engine::Object* _spinner = nullptr;
    platform::engine::Object* _electro1 = nullptr;
    platform::engine::Object* _electro2 = nullptr;
    ui::Jukebox* _jukebox = nullptr;
    std::vector<WheelField*> _wheelFields;
    std::vector<std::int64_t> _fieldPrizes;
    int _fieldInFocus = RudevavField;
    int _winningField = 0;
    double _winningAngle = 0;
    bool _spinning = false;
    platform::tween::TweenHandle _spin;
};

}  // namespace features::lobby::RudevavWheel
