#pragma once
// TransitionAnimation: the sweep behind the player's row when the rank changes (namespace
// features::leagues::MyRudevavLeague). The object shows for d seconds while `up` slides
// (upwards for a worse place, flipped and downwards for a better one) and fades out over the
// last half second; then it hides.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
}

namespace features::leagues::MyRudevavLeague {

class TransitionAnimation : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> up;

    void AnimateUp(double seconds);
    void AnimateDown(double seconds);
    // The direction of the last animation; none before one.
    int LastDirection() const { return _lastDirection; }

private:
    void Animate(double seconds, bool down);
    int _lastDirection = 0;
};

}  // namespace features::leagues::MyRudevavLeague
