#pragma once
// DevBarLine: "Dev bar opened" when the developer bar's scene has loaded, "Dev bar closed"
// when it has gone.

#include <utility>

#include "ui/player/PlayerLine.h"

namespace app::player {

using ui::player::PlayerLine;

class DevBarLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    bool _open = false;
};

}  // namespace app::player
