#pragma once
// DevBarLine: "Dev bar opened" when the developer bar's scene has loaded, "Dev bar closed"
// when it has gone.

#include <utility>

#include "ui/player/Write.h"

namespace app::player {

using ui::player::Write;

class DevBarLine {
public:
    explicit DevBarLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    Write _write;
    bool _open = false;
};

}  // namespace app::player
