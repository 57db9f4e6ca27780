#pragma once
// DinoDigger::AutoClose: the end-of-game countdown of the map. Play(seconds) shows the seconds
// as "mm:ss" and counts one down per second of engine time, the first at the first frame after
// the start; at 0 it stops and shows 0. A running countdown ignores Play; Stop hides it.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace features::minigames::DinoDigger {

class AutoClose : public platform::engine::Component {
public:
    void Play(int seconds);
    void Stop();

    bool IsRunning() const { return _running; }
    bool IsShown() const { return _shown; }
    int SecondsLeft() const { return _seconds; }
    const std::string& TimeText() const { return _text; }

protected:
    void Update() override;

private:
    void Show();

    bool _running = false;
    bool _shown = false;
    int _seconds = 0;
    double _accumulator = 0;
    std::string _text;
};

}  // namespace features::minigames::DinoDigger
