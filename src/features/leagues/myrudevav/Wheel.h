#pragma once
// Wheel: the draw's two-ring wheel (namespace features::leagues::MyRudevav). The inner ring
// shows the tens digit (0..4, 72 degrees a sector), the outer ring the ones digit (0..9, 36
// degrees); a spin turns each ring only forwards, minSpin whole turns and then on to the
// number's sector, the inner ring against the clock, the outer ring with it.
//
//   wheel.onSpinComplete.Subscribe([] { ... });   // spinTime seconds after the spin began
//   wheel.SpinToNumber(37);                       // ignored outside 0..49 or while spinning
//
// Rules: main thread only. The completion is a delayed action of the wheel: it ends with it.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::leagues::MyRudevav {

class Wheel : public platform::engine::Component {
public:
    static constexpr int InnerAngle = 72;
    static constexpr int OuterAngle = 36;

    // The degrees of one spin, added to each ring's rotation.
    struct Turn {
        int inner = 0;
        int outer = 0;
    };

    // --- Set in the scene
    int minSpin = 1;
    double spinTime = 2;
    platform::engine::Ref<platform::engine::Object> innerRing;
    platform::engine::Ref<platform::engine::Object> outerRing;
    platform::engine::Ref<ui::DefaultButton> spinButton;
    platform::engine::Event<> onSpinPressed;
    platform::engine::Event<> onSpinComplete;

    int MinSpin() const { return minSpin * 360; }
    // The turn that a spin to number would make from the current digits.
    Turn TurnTo(int number) const;
    // False when ignored.
    bool SpinToNumber(int number);
    void Reset() { SpinToNumber(0); }
    bool IsSpinning() const { return _isSpinning; }
    const std::optional<Turn>& LastTurn() const { return _lastTurn; }
    void HideSpinButton();
    void ShowSpinButton();

protected:
    void Awake() override;

private:
    int _currentInner = 0;
    int _currentOuter = 0;
    bool _isSpinning = false;
    std::optional<Turn> _lastTurn;
    platform::engine::Subscription _clicked;
};

}  // namespace features::leagues::MyRudevav
