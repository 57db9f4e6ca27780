#pragma once
// DuelLight: one of the three stage lights over the duel's race (namespace
// features::competitions::HighrollerDuel). Fading makes its transparency flicker for ever
// between its value and a random depth in [0.3, 0.7], a second each way after a random start;
// Swing jumps it to startX and rocks it between -swingForce and +swingForce degrees, eased by a
// cosine; the swing's time keeps running across swings.
//
//   light.SetFading(true);
//   light.SetSwing(true);                 // rocks from the next frame on
//
// Rules: main thread only. The light's transparency is the canvas group on its object.

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::competitions::HighrollerDuel {

class DuelLight : public platform::engine::Component {
public:
    // --- Set in the template
    double startX = 0;
    double swingForce = 20;
    double swingSpeed = 1;
    double swingFrequency = 1;

    void SetFading(bool on);
    bool Fading() const { return _fading; }
    void SetSwing(bool on);
    bool Swing() const { return _swing; }
    double FadeAmount() const { return _fadeAmount; }
    platform::ui::CanvasGroup& Group();
    double Alpha();

protected:
    void Update() override;

private:
    bool _fading = false;
    bool _swing = false;
    double _fadeAmount = 1;
    double _elapsed = 0;
    platform::tween::TweenHandle _fade;
};

}  // namespace features::competitions::HighrollerDuel
