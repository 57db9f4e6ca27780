#pragma once
// DinoDigger::DigProgression: the indicator of the player's own dig. It fills from empty to full
// over the dig's duration while the sound shovel_opponent loops, then hides and runs the
// callback; KillProgressAnimation stops it without the callback. It starts hidden.
//
// Rules: main thread only; filled in Update on engine time.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace features::minigames::DinoDigger {

class DigProgression : public platform::engine::Component {
public:
    void Play(double duration, std::function<void()> callback);
    void KillProgressAnimation();

    void SetPosition(platform::engine::Vector2 at) { _position = at; }
    platform::engine::Vector2 Position() const { return _position; }
    bool IsShown() const { return _shown; }
    bool IsFilling() const { return _filling; }
    double Fill() const { return _fill; }

protected:
    void Update() override;

private:
    platform::engine::Vector2 _position;
    bool _shown = false;
    bool _filling = false;
    double _fill = 0;
    double _elapsed = 0;
    double _duration = 0;
    std::function<void()> _callback;
};

}  // namespace features::minigames::DinoDigger
