#pragma once
// RudevavWheelLine: "Rudevav wheel: <type> | won <amount> | field <n>" when a wheel overlay
// has been set up, and "Rudevav wheel collected: <amount>" after each good collect.

#include <utility>

#include "platform/engine/Ref.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby::RudevavWheel {
class RudevavWheelScene;
}

namespace features::lobby::RudevavWheel {

using ui::player::PlayerLine;

class RudevavWheelLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    // The wheel written last (each wheel overlay is a scene of its own).
    platform::engine::Ref<features::lobby::RudevavWheel::RudevavWheelScene> _lastWheel;
    int _collects = 0;
};

}  // namespace features::lobby::RudevavWheel
