#pragma once
// LockedTilesLine: "Locked tiles: Jumbo Fortune (level 20), Lightning Bolt (flash)", the loaded
// lobby tiles whose lock shows (level, loyalty tier, flash win), each game once, in hierarchy
// order, whenever that changes.

#include <utility>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace platform::engine {
class Scene;
}

namespace features::lobby {

using ui::player::LastLine;
using ui::player::PlayerLine;

class LockedTilesLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Looks at the tiles of the running lobby scene every ScanFrames calls.
    void Update();

private:
    void Scan(const platform::engine::Scene& lobby);

    static constexpr int ScanFrames = 30;
    int _framesToScan = 0;
    LastLine _lastLocks;
};

}  // namespace features::lobby
