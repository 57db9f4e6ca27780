/*
 * Spins two rings to show a two-digit number, tens on the inner ring and ones on the outer. A spin
 * computes both turns from the digits the rings stand on, starts the tweens, stores the new digits
 * at once and raises the completion event after spinTime. The busy flag rejects a second spin
 * until then.
 */
#include "features/leagues/myrudevav/Wheel.h"

#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "ui/DefaultButton.h"

namespace features::leagues::MyRudevav {

namespace {

// A negative way round is replaced by the forward one: sector 36 from 7 to 2 gives -180, so 180.
// Equal digits give 0.
int ForwardDelta(int sector, int from, int to) {
    const int delta = sector * (to - from);
    return delta < 0 ? delta + 360 : delta;
}

void TurnRing(platform::engine::Object* ring, int degrees, double duration) {
    if (!ring) {
        return;
    }
    platform::tween::Rotate(ring->GetTransform(), {0, 0, static_cast<double>(degrees)}, duration,
                            platform::tween::RotateMode::Add)
        .SetEase(platform::tween::Ease::InOutQuad);
}

}  // namespace

void Wheel::Awake() {
    if (auto* button = spinButton.Get()) {
        const platform::engine::Ref<Wheel> self(this);
        _clicked = button->Clicked.SubscribeScoped([self] {
            if (auto* wheel = self.Get()) {
                wheel->onSpinPressed.Raise();
            }
        });
    }
}

// From 00 with minSpin 1, number 37 gives inner -(360 + 216) = -576 and outer 360 + 252 = 612.
Wheel::Turn Wheel::TurnTo(int number) const {
    return {.inner = -(MinSpin() + ForwardDelta(InnerAngle, _currentInner, number / 10)),
            .outer = MinSpin() + ForwardDelta(OuterAngle, _currentOuter, number % 10)};
}

bool Wheel::SpinToNumber(int number) {
    if (number < 0 || number > 49 || _isSpinning) {
        return false;
    }
    _isSpinning = true;
    const Turn turn = TurnTo(number);
    TurnRing(innerRing.Get(), turn.inner, spinTime - 1);
    TurnRing(outerRing.Get(), turn.outer, spinTime);
    _currentInner = number / 10;
    _currentOuter = number % 10;
    _lastTurn = turn;
    foundation::ExtensionMethods::DelayAction(
        *this,
        [this] {
            // Cleared before the event is raised, so a listener can start the next spin from
            // inside its handler.
            _isSpinning = false;
            onSpinComplete.Raise();
        },
        spinTime);
    return true;
}

void Wheel::HideSpinButton() {
    if (auto* button = spinButton.Get()) {
        button->SetHidden(true);
    }
}

void Wheel::ShowSpinButton() {
    if (auto* button = spinButton.Get()) {
        button->SetHidden(false);
    }
}

}  // namespace features::leagues::MyRudevav
