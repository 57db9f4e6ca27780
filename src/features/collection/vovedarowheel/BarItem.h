#pragma once
// VovedaroWheel::BarItem: one of the ten steps of the use bar (namespace
// features::collection::VovedaroWheel): an off and an on picture whose opacities cross over in
// 0.125 s, after a start delay, when the step is lit or put out.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
}

namespace features::collection::VovedaroWheel {

class BarItem : public platform::engine::Component {
public:
    static constexpr double TransitionSeconds = 0.125;

    // --- Set in the scene
    platform::engine::Ref<platform::ui::Image> offImage;
    platform::engine::Ref<platform::ui::Image> onImage;

    void SetState(bool newState, bool animateTransition, double animationStartDelay);
    bool State() const { return _state; }
    // The start delay of the last animated change; -1 when it changed at once.
    double LastDelay() const { return _lastDelay; }

protected:
    void Awake() override;

private:
    void SetOpacities(double off, double on);

    bool _state = false;
    double _lastDelay = -1;
};

}  // namespace features::collection::VovedaroWheel
