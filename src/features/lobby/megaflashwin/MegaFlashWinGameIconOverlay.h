#pragma once
// MegaFlashWinGameIconOverlay: the lock of a flash game on a tile while the mega flash win
// runs (namespace features::lobby::MegaFlashWin). `locked` shows exactly while the game is not
// unlocked; the state is checked at Initialize and on every Updated of the event. The template
// blocks the tile's own play rule: a tap on an unlocked game runs the tile's default behaviour
// (level and loyalty checks, then play), on a locked one it opens the buy layer.
//
// Without a running event the game reads as locked (before the first answer nothing is
// unlocked).
//
// Rules: main thread only. The subscription ends with the overlay.

#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace features::lobby::MegaFlashWin {

class Event;

class MegaFlashWinGameIconOverlay : public GameIcons::GameIconOverlayBase {
public:
    // --- Set in the template
    platform::engine::Object* locked = nullptr;

    bool Unlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked);

    void Initialize(GameIcons::GameIcon& parentGameIcon) override;
    void OnGameIconClicked() override;

protected:
    void OnDestroy() override;

private:
    void CheckLockState();

    bool _unlocked = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::lobby::MegaFlashWin
