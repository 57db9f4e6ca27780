#pragma once
// RamsesBug::Bumper: a bumper of the wall (namespace features::minigames::RamsesBug). When any
// body enters the trigger of the PhysicsBody on its object (the drivers carry bodies that
// follow them), it plays a random track of its jukebox and restarts its tween from the start.
//
// Rules: main thread only. The fields are set by the scene template; the body is looked up
// when the bumper wakes.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::tween {
class TweenAnimation;
}
namespace ui {
class Jukebox;
}

namespace features::minigames::RamsesBug {

class Bumper : public platform::engine::Component {
public:
    // --- Set in the scene template
    platform::engine::Ref<ui::Jukebox> jukebox;
    platform::engine::Ref<platform::tween::TweenAnimation> anim;

    void Hit();
    int Hits() const { return _hits; }

protected:
    void Awake() override;

private:
    platform::engine::Subscription _entered;
    int _hits = 0;
};

}  // namespace features::minigames::RamsesBug
