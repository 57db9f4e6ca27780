#pragma once
// SpinBotLine: "Spin bot: <done>/<total> spins | won <chips>" whenever the spin bot's teaser
// shows a new progress text, and "Spin bot summary: Legendary x.., Mega x.., Big x.., Wins x..,
// won <chips>" whenever an open summary shows something new.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby::SpinBot {

using ui::player::LastLine;
using ui::player::PlayerLine;

class SpinBotLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    void UpdateTeaser();
    void UpdateSummary();

    // The teaser's progress text last written; empty while no teaser shows progress.
    LastLine _lastProgress;
    // Empty while no summary is open.
    LastLine _lastSummary;
};

}  // namespace features::lobby::SpinBot
