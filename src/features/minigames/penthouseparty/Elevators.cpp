/*
 * Slides two cars past the view and swaps their roles, so a pair can show a ride over many floors.
 * A tween's value sets the offset, MoveElevators places both cars from it, and a swap turns the
 * incoming car into the active one; on a descent the other is then relabelled to come next.
 * Callbacks hold a reference to the shaft and do nothing once it is gone. The count and label of
 * finished descents are shared by all shafts.
 */
#include "features/minigames/penthouseparty/Elevators.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "features/minigames/penthouseparty/Elevator.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::PenthouseParty {

namespace {

using platform::engine::Ref;
using platform::tween::Ease;
using platform::tween::Tweens;

void Place(Elevator* car, double y) {
    if (car) {
        platform::ui::EnsureRect(car->GetObject()).SetAnchoredPosition({0, y});
    }
}

struct Descent {
    int count = 0;
    std::string label;
};

Descent& LastDescent() {
    static Descent last;
    return last;
}

// Floor numbers are worked out in 64 bits and narrowed here: one above INT32_MAX shows as
// INT32_MAX instead of wrapping.
int Clamped(std::int64_t level) {
    return static_cast<int>(std::clamp<std::int64_t>(level, INT32_MIN, INT32_MAX));
}

}  // namespace

int Elevators::DescentCount() {
    return LastDescent().count;
}

const std::string& Elevators::LastDescentLabel() {
    return LastDescent().label;
}

void Elevators::EnsureCars() {
    // The template's cars are read once, on first use; after that swaps change only _active and
    // _inactive, so a later change to elevator01 or elevator02 has no effect here.
    if (!_carsSet) {
        _carsSet = true;
        _active = elevator01;
        _inactive = elevator02;
    }
}

Elevator* Elevators::ActiveElevator() {
    EnsureCars();
    return _active.Get();
}

Elevator* Elevators::InactiveElevator() {
    EnsureCars();
    return _inactive.Get();
}

void Elevators::SwapFocusAndUnfocused() {
    EnsureCars();
    std::swap(_active, _inactive);
}

void Elevators::MoveElevators(bool up) {
    // The cars stay 347 apart: at offset 100 going up they stand at -100 and 247, going down at
    // 100 and -247.
    const double s = up ? -1.0 : 1.0;
    Place(ActiveElevator(), s * _interpolatedY);
    Place(InactiveElevator(), s * _interpolatedY - s * ElevatorHeight);
}

void Elevators::PlaceInactive(double y, std::int64_t level) {
    auto* car = InactiveElevator();
    Place(car, y);
    if (car) {
        car->SetLevelIndependent(Clamped(level));
    }
}

platform::tween::TweenHandle Elevators::GetMoveUpTween(int startLevel) {
    const Ref<Elevators> self(this);
    auto tween = Tweens::Float(0, ElevatorHeight, BaseMoveTweenDuration,
                               [self](double value) {
                                   if (auto* shaft = self.Get()) {
                                       shaft->_interpolatedY = value;
                                       shaft->MoveElevators(true);
                                   }
                               })
                     .SetTarget(*this)
                     .OnStart([self, startLevel] {
                         if (auto* shaft = self.Get()) {
                             shaft->_counter = 1;
                             shaft->_interpolatedY = 0;
                             shaft->PlaceInactive(ElevatorHeight, std::int64_t{startLevel} + 1);
                         }
                     })
                     .OnComplete([self] {
                         if (auto* shaft = self.Get()) {
                             // At offset 347 the incoming car already stands at 0, so the swap
                             // only exchanges roles and nothing jumps.
                             shaft->_interpolatedY = 0;
                             shaft->SwapFocusAndUnfocused();
                         }
                     });
    tween.Pause();
    return tween;
}

void Elevators::StepsDown(int startLevel, std::int64_t passed, std::int64_t done) {
    // An even number of swaps leaves the cars as they were.
    if (passed % 2 == 1) {
        SwapFocusAndUnfocused();
    }
    // With startLevel 5 and 2 steps done, the counter becomes 3 and the waiting car is labelled 2.
    _counter = done + 1;
    _interpolatedY = 0;
    PlaceInactive(-ElevatorHeight, std::int64_t{startLevel} - _counter);
}

platform::tween::TweenHandle Elevators::GetMoveDownTween(int startLevel) {
    // Level 0 still gives one step, and widening before llabs keeps the lowest int from
    // overflowing.
    const std::int64_t n = std::max<std::int64_t>(1, std::llabs(std::int64_t{startLevel}));
    const Ref<Elevators> self(this);
    // Shared by the update and start callbacks, which both outlive this call.
    auto stepsDone = std::make_shared<std::int64_t>(0);
    // The value counts floors, and linear easing gives each the same time: 5 floors take 0.2 s
    // apiece.
    auto tween = Tweens::Float(0, static_cast<double>(n), BaseMoveTweenDuration,
                               [self, n, startLevel, stepsDone](double value) {
                                   auto* shaft = self.Get();
                                   if (!shaft) {
                                       return;
                                   }
                                   const auto whole = std::clamp<std::int64_t>(
                                       static_cast<std::int64_t>(std::floor(value)), 0, n);
                                   if (whole > *stepsDone) {
                                       shaft->StepsDown(startLevel, whole - *stepsDone, whole);
                                       *stepsDone = whole;
                                   }
                                   // For n 5 and value 2.4, whole is 2 and the offset is 0.4 x 347
                                   // = 138.8; at the last floor it is 0, so the active car rests
                                   // in view.
                                   shaft->_interpolatedY =
                                       whole >= n
                                           ? 0.0
                                           : (value - static_cast<double>(whole)) * ElevatorHeight;
                                   shaft->MoveElevators(false);
                               })
                     .SetEase(Ease::Linear)
                     .SetTarget(*this)
                     .OnStart([self, startLevel, stepsDone] {
                         if (auto* shaft = self.Get()) {
                             *stepsDone = 0;
                             shaft->_counter = 1;
                             shaft->_interpolatedY = 0;
                             shaft->PlaceInactive(-ElevatorHeight, std::int64_t{startLevel} - 1);
                         }
                     })
                     .OnComplete([self] {
                         if (auto* shaft = self.Get()) {
                             auto* car = shaft->ActiveElevator();
                             auto& last = LastDescent();
                             // The count grows only on completion; without an active car the label
                             // is empty.
                             ++last.count;
                             last.label = car ? car->LevelLabel() : std::string();
                         }
                     });
    tween.Pause();
    return tween;
}

}  // namespace features::minigames::PenthouseParty
