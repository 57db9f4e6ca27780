/*
 * Keeps the lock picture on a tile in step with the event and decides what a tap does. Initialize
 * and each update of the event lead to CheckLockState, which stores the result; a tap reads that
 * stored result and doesn't ask the event again.
 */
#include "features/lobby/megaflashwin/MegaFlashWinGameIconOverlay.h"

#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "platform/engine/Object.h"

namespace features::lobby::MegaFlashWin {

void MegaFlashWinGameIconOverlay::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    if (locked) {
        locked->SetActive(!unlocked);
    }
}

void MegaFlashWinGameIconOverlay::Initialize(GameIcons::GameIcon&) {
    if (auto* event = Event::Instance()) {
        _updated = event->Updated.SubscribeScoped([this](Event&) { CheckLockState(); });
    }
    // The event may have had its answer before this tile was built, and then no update would
    // follow to set the picture.
    CheckLockState();
}

void MegaFlashWinGameIconOverlay::CheckLockState() {
    auto* tile = OwningGameIcon();
    auto* event = Event::Instance();
    // A tile without a game counts as locked too.
    SetUnlocked(tile && tile->Game() && event && event->IsGameUnlocked(*tile->Game()));
}

void MegaFlashWinGameIconOverlay::OnGameIconClicked() {
    auto* tile = OwningGameIcon();
    if (!tile || !tile->Game()) {
        return;
    }
    if (_unlocked) {
        tile->DefaultClickBehaviour();
    } else {
        Event::OpenBuyLayer(tile->Game());
    }
}

void MegaFlashWinGameIconOverlay::OnDestroy() {
    _updated.Reset();
    GameIconOverlayBase::OnDestroy();
}

}  // namespace features::lobby::MegaFlashWin
