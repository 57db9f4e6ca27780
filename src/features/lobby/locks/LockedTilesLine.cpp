/*
 * Reports the locks currently showing on the lobby tiles as one line of text. Update throttles the
 * work and finds the running lobby, Scan collects entries from the tiles' overlays through
 * LockKind, and _lastLocks suppresses a line equal to the last one.
 */
#include "features/lobby/locks/LockedTilesLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/Game.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "features/lobby/locks/LevelLockOverlay.h"
#include "features/lobby/locks/LoyaltyLockOverlay.h"
#include "features/lobby/megaflashwin/MegaFlashWinGameIconOverlay.h"
#include "platform/engine/Scene.h"
#include "ui/player/Join.h"
#include "ui/player/RunningScene.h"

namespace features::lobby {

using ui::player::RunningScene;

using ui::player::Append;

namespace {

// What lock an overlay of the tile shows; empty for none.
std::string LockKind(const features::lobby::GameIcons::GameIcon& tile,
                     const features::lobby::GameIcons::GameIconOverlayBase* overlay) {
    // A dynamic_cast of a null pointer yields null, so an overlay that is gone falls through to
    // the empty result.
    if (const auto* level = dynamic_cast<const features::lobby::LevelLockOverlay*>(overlay);
        level && level->ContentLocked()) {
        // Relies on the tile having a game, which Scan checks before it calls here.
        return "level " + std::to_string(tile.Game()->UnlockLevel());
    }
    if (const auto* tier = dynamic_cast<const features::lobby::LoyaltyLockOverlay*>(overlay);
        tier && tier->ContentLocked()) {
        return "loyalty tier " + std::to_string(tile.Game()->UnlockGroup());
    }
    if (const auto* flash =
            dynamic_cast<const features::lobby::MegaFlashWin::MegaFlashWinGameIconOverlay*>(
                overlay);
        flash && !flash->Unlocked()) {
        return "flash";
    }
    return {};
}

}  // namespace

void LockedTilesLine::Update() {
    // The counter starts at 0, so the first call scans. It is then set to 30, the next 29 calls
    // return here and the 30th scans again.
    if (--_framesToScan > 0) {
        return;
    }
    _framesToScan = ScanFrames;
    // While the lobby is not running nothing is written and the last line stays remembered.
    if (const auto* lobby = RunningScene(core::scenes::ScenesManager::LobbySceneAddress)) {
        Scan(*lobby);
    }
}

void LockedTilesLine::Scan(const platform::engine::Scene& lobby) {
    std::vector<std::string> locks;
    for (const auto* tile : lobby.FindComponents<features::lobby::GameIcons::GameIcon>(false)) {
        if (!tile->Game()) {
            continue;
        }
        for (const auto& ref : tile->Overlays()) {
            const std::string kind = LockKind(*tile, ref.Get());
            const std::string entry = tile->Game()->Name() + " (" + kind + ")";
            // A game on two tiles gives the same entry twice and is listed once. The linear search
            // keeps the order in which tiles were found, which a sorted set would lose.
            if (!kind.empty() && std::find(locks.begin(), locks.end(), entry) == locks.end()) {
                locks.push_back(entry);
            }
        }
    }
    std::string line;
    for (const auto& entry : locks) {
        Append(line, entry, ", ");
    }
    if (_lastLocks.Changed(line)) {
        WriteLine("Locked tiles: " + (line.empty() ? std::string("none") : line));
    }
}

}  // namespace features::lobby
