#pragma once
// LightsController: the duel's three stage lights (namespace
// features::competitions::HighrollerDuel). Cleared they are hidden and still; in the round's
// second-to-last minute they swing and flicker; in the last one they turn within a second to
// the leader's side, Left for the player, Right for the opponent.
//
//   lights.PlaySwingAnimation();
//   lights.PointAt(LightsController::Direction::Left);   // nothing while it points there
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::competitions::HighrollerDuel {

class DuelLight;

class LightsController : public platform::engine::Component {
public:
    enum class Direction { Unset = 0, Left = 1, Right = 2 };

    // --- Set in the template
    platform::engine::Ref<DuelLight> left;
    platform::engine::Ref<DuelLight> middle;
    platform::engine::Ref<DuelLight> right;

    void Clear();
    void PointAt(Direction direction);
    void PlaySwingAnimation();
    void PlaySwing() { PlaySwingAnimation(); }
    void SetVisibility(bool visible);
    Direction CurrentDirection() const { return _direction; }

private:
    template <class F>
    void ForEach(F&& f);

    Direction _direction = Direction::Unset;
};

}  // namespace features::competitions::HighrollerDuel
