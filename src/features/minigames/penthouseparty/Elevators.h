#pragma once
// PenthouseParty::Elevators: the shaft of two stacked cars (namespace
// features::minigames::PenthouseParty). One car is in view (ActiveElevator); the other waits
// one car height (347) above or below, labelled with the next floor, and both slide by the
// animated offset:
//
//   up (s = -1) / down (s = +1):  active at (0, s x offset), inactive at (0, s x offset - s x 347)
//
// GetMoveUpTween(start): one step of 1 s; the incoming car shows start + 1 and takes the view.
// GetMoveDownTween(start): |start| steps in 1 s together, the cars swapping at each; the labels
// count start - 1, start - 2 ... down to 0. The steps are worked out from the time played, so
// a frame swaps the cars at most once and labels at most one car whatever the number of floors.
//
// Both tweens are made paused; play them. ActiveElevator is elevator01 until the first swap.
//
// Rules: main thread only. The fields are set by the template.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace features::minigames::PenthouseParty {

class Elevator;

class Elevators : public platform::engine::Component {
public:
    static constexpr double BaseMoveTweenDuration = 1.0;
    static constexpr double ElevatorHeight = 347.0;

    // --- Set in the template
    platform::engine::Ref<Elevator> elevator01;
    platform::engine::Ref<Elevator> elevator02;

    Elevator* ActiveElevator();
    Elevator* InactiveElevator();
    double InterpolatedY() const { return _interpolatedY; }
    void SetInterpolatedY(double value) { _interpolatedY = value; }
    // The steps of the running move, from 1.
    std::int64_t StepCounter() const { return _counter; }

    platform::tween::TweenHandle GetMoveUpTween(int startLevel);
    platform::tween::TweenHandle GetMoveDownTween(int startLevel);
    void MoveElevators(bool up);
    void SwapFocusAndUnfocused();

    // --- What the player saw
    // Descents finished by any shaft so far, and the floor label the last one ended on.
    static int DescentCount();
    static const std::string& LastDescentLabel();

private:
    void EnsureCars();
    void PlaceInactive(double y, std::int64_t level);
    void StepsDown(int startLevel, std::int64_t passed, std::int64_t done);

    platform::engine::Ref<Elevator> _active;
    platform::engine::Ref<Elevator> _inactive;
    bool _carsSet = false;
    double _interpolatedY = 0;
    std::int64_t _counter = 0;
};

}  // namespace features::minigames::PenthouseParty
