#pragma once
// RudevavWheelLine: "Rudevav wheel: <type> | won <amount> | field <n>" when a wheel overlay
// has been set up, and "Rudevav wheel collected: <amount>" after each good collect.

#include <utility>

#include "platform/engine/Ref.h"
#include "ui/player/Write.h"

namespace features::lobby::RudevavWheel {
class RudevavWheelScene;
}

namespace features::lobby::RudevavWheel {

using ui::player::Write;

class RudevavWheelLine {
public:
    explicit RudevavWheelLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    // The wheel written last (each wheel overlay is a scene of its own).
    platform::engine::Ref<features::lobby::RudevavWheel::RudevavWheelScene> _lastWheel;
    int _collects = 0;
};

}  // namespace features::lobby::RudevavWheel
