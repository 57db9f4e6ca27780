#pragma once
// SpinBotLine: "Spin bot: <done>/<total> spins | won <chips>" whenever the spin bot's teaser
// shows a new progress text, and "Spin bot summary: Legendary x.., Mega x.., Big x.., Wins x..,
// won <chips>" whenever an open summary shows something new.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/Write.h"

namespace features::lobby::SpinBot {

using ui::player::LastLine;
using ui::player::Write;

class SpinBotLine {
public:
    explicit SpinBotLine(Write write) : _write(std::move(write)) {}
    void Update();

private:
    void UpdateTeaser();
    void UpdateSummary();

    Write _write;
    // The teaser's progress text last written; empty while no teaser shows progress.
    LastLine _lastProgress;
    // Empty while no summary is open.
    LastLine _lastSummary;
};

}  // namespace features::lobby::SpinBot
