#pragma once
// LockAnimationHandler: carries the suitcase the player locked to the stand of their own
// suitcase (namespace features::minigames::RichSpoils): a horizontal move, then a vertical move
// with a scale, each lasting its speed times the distance; then the own suitcase shows on the
// stand and OnComplete is raised.
//
//   lock.Open(suitcase.StartPosition());
//
// Rules: main thread only. A reset while it runs lets the chain end without motion.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace features::minigames::RichSpoils {

class LockAnimationHandler : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> animHolder;
    platform::engine::Ref<platform::engine::Object> suitcase;
    platform::engine::Ref<platform::engine::Object> stand;
    platform::engine::Ref<platform::engine::Object> userChoose;
    double moveXSpeed = 0.002;
    double moveXOffset = 0;
    double moveYSpeed = 0.002;
    double moveYOffset = 0;
    platform::engine::Vector2 moveYScale{0.6, 0.6};

    platform::engine::Event<> OnComplete;

    bool IsRunning() const { return _isRun; }
    void ResetAnimation();
    void Close();
    void Open(platform::engine::Vector2 position);

private:
    void MoveVertically();

    bool _isRun = false;
};

}  // namespace features::minigames::RichSpoils
