#pragma once
// Suitcase: one place of the game teaser's rack (namespace features::minigames::RichSpoils). It
// stands in place or falls in from a height; the first landing flashes it.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace features::minigames::RichSpoils {

class SuitcaseShadow;

class Suitcase : public platform::engine::Component {
public:
    // --- Set in the template (may stay empty)
    platform::engine::Ref<SuitcaseShadow> shadow;

    void Initialize();
    void Restart();
    void Fall(double topHeight, double duration, platform::tween::Ease ease);
    void Show();

    bool IsShown() const;
    bool IsEstablished() const { return _isEstablished; }
    bool IsFalling() const { return _fall.IsActive(); }
    // Landings that flashed.
    int Flashes() const { return _flashes; }

private:
    void Land();
    void SetShadow(bool shown, bool canMove);

    double _targetPos = 0;
    bool _isEstablished = false;
    bool _isInitialized = false;
    int _flashes = 0;
    platform::tween::TweenHandle _fall;
};

}  // namespace features::minigames::RichSpoils
