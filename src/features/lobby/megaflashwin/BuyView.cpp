/*
 * Holds the game of a buy view and ends a purchase for both kinds of view. Derived views call
 * Setup first and Finish once the unlock has been answered.
 */
#include "features/lobby/megaflashwin/BuyView.h"

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/megaflashwin/MegaFlashWinLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"

namespace features::lobby::MegaFlashWin {

void BuyView::Setup(GamePtr game) {
    _game = std::move(game);
}

std::string BuyView::Largest(std::chrono::seconds span) {
    return core::l10n::CoreExtensionMethods::Readable(span, true, true, true, 1);
}

void BuyView::Finish(bool success, const std::string& errorLine) {
    if (!success) {
        foundation::Log::Error(errorLine, features::lobby::MegaFlashWin::LogChannelName);
    }
    // The layer set by BuyLayerScene wins; a view used without one falls back to the nearest
    // SceneController at or above its own object.
    core::scenes::SceneController* layer = _layer.Get();
    if (!layer) {
        layer = GetObject().GetComponentInParent<core::scenes::SceneController>();
    }
    if (layer) {
        layer->CloseScene();
    }
    if (success && _game) {
        _game->Play();
    }
}

}  // namespace features::lobby::MegaFlashWin
