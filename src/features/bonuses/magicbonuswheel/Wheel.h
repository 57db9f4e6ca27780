#pragma once
// MagicBonusWheel::Wheel: the wheel of 20 fields of 18 degrees that spins onto the field the
// backend chose (namespace features::bonuses::MagicBonusWheel).
//
//   wheel.Setup(feature.WinningFieldIndex(), feature.AllFields());   // opposite the pointer
//   wheel.OnSpinComplete.Subscribe([] { prize.DisplayBonuses(); });
//   wheel.Spin();                                 // the content starts it
//
// Geometry: the turning child "Spinner" holds the WheelFields 0..19 in hierarchy order; at
// spinner angle -18 i field i is under the fixed pointer. Setup turns the spinner by
// SetupTurn(w) = 180 - 18 w from where it stands. Spin draws r from [-9, 8.99) and turns by
// SpinTurn = -(360 minimumRotations + 180 + r) over rotationTime (full turns, eased by
// animationCurve), ending r degrees short of the winning field's centre; Snap then turns to
// exactly -18 w the shortest way in 0.3 s (QuickSnap: kills the spin, 0.05 s) and runs the
// end: the tracks "Win" then "Spin", `prize` shown, `logoExitAnim` played, OnSpinComplete.
// While spinning, the field under the pointer (FieldAt) is the focus: a new focus restarts
// the "Highlighter" animations and plays "Ping"; the focus is highlighted every frame.
//
// Rules: main thread only. Missing children or tracks are skipped quietly; tweens end with
// the component.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace platform::tween {
class TweenAnimation;
}
namespace ui {
class Jukebox;
}

namespace features::bonuses::MagicBonusWheel {

class WheelField;

class Wheel : public platform::engine::Component {
public:
    static constexpr int FieldCount = 20;
    static constexpr double FieldDegrees = 18;
    static constexpr double MinOffset = -9;
    static constexpr double MaxOffset = 8.99;
    static constexpr double SnapSeconds = 0.3;
    static constexpr double QuickSnapSeconds = 0.05;

    // --- Set in the scene
    int minimumRotations = 3;
    double rotationTime = 6;
    platform::tween::AnimationCurve animationCurve{{{0, 0, 0, 2.5}, {1, 1, 0, 0}}};
    platform::engine::Object* prize = nullptr;
    platform::tween::TweenAnimation* logoExitAnim = nullptr;
    platform::engine::Event<> OnSpinComplete;

    // --- Geometry
    static double SetupTurn(int winningField) { return 180 - FieldDegrees * winningField; }
    static double SpinTurn(int minimumRotations, double offset) {
        return -(360.0 * minimumRotations + 180 + offset);
    }
    // The angle at which the winning field stands under the pointer.
    static double FieldAngle(int field) { return -FieldDegrees * field; }
    // The field under the pointer at that spinner angle (any angle, taken modulo 360).
    static int FieldAt(double degrees);
    // r drawn uniformly from [MinOffset, MaxOffset).
    static double DrawOffset();

    void Setup(int winningField, const std::vector<std::int64_t>& amounts);
    void Spin();
    void Stop();
    void QuickSnap();

    int WinningFieldIndex() const { return _winningField; }
    int FieldInFocus() const { return _fieldInFocus; }
    bool IsSpinning() const { return _spinning; }
    const std::vector<WheelField*>& Fields() const { return _fields; }
    // The spinner's z angle in [0, 360).
    double SpinnerAngle() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Resolve();
    void Snap(double seconds);
    void SpinComplete();
    void PlayTrack(const char* track);
    void FollowFocus();

    platform::engine::Object* _spinner = nullptr;
    platform::engine::Object* _highlighter = nullptr;
    ui::Jukebox* _jukebox = nullptr;
    std::vector<WheelField*> _fields;
    std::vector<std::int64_t> _amounts;
    int _winningField = 0;
    int _fieldInFocus = -1;
    bool _spinning = false;
    platform::tween::TweenHandle _spin;
    platform::tween::TweenHandle _snap;
};

}  // namespace features::bonuses::MagicBonusWheel
