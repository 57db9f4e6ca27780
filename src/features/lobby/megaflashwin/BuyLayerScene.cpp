/*
 * Opens the buy layer for one game, or closes it again when there is nothing to sell. Initialize
 * checks the scene parameter first and the event's buy options second, and only then stores the
 * game and passes it to the two views.
 */
#include "features/lobby/megaflashwin/BuyLayerScene.h"

#include <string>

#include "core/data/Game.h"
#include "features/lobby/megaflashwin/BuyViewBundle.h"
#include "features/lobby/megaflashwin/BuyViewSingle.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinLogChannel.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"

namespace features::lobby::MegaFlashWin {

namespace {
constexpr std::string_view LogTag = features::lobby::MegaFlashWin::LogChannelName;
}  // namespace

void BuyLayerScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<core::data::Data::Game> game;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "game", game) || !game) {
        foundation::Log::Error("No Game was supplied as a Parameter!", LogTag);
        CloseScene();
        return;
    }
    const auto* event = Event::Instance();
    // The options serve only as a test here; the single view fetches them again for its prices.
    if (!event || !event->GetSlotBuyOptions(*game)) {
        foundation::Log::Warning(
            "Mega-Flash-Win has no buy options for '" + game->Slug() + "', the buy layer closes",
            LogTag);
        CloseScene();
        return;
    }
    _game = std::move(game);
    if (singleView) {
        // With the layer set, BuyView::Finish can close it directly instead of searching the
        // view's parents.
        singleView->SetLayer(this);
        singleView->Setup(_game);
    }
    if (bundleView) {
        bundleView->SetLayer(this);
        bundleView->Setup(_game);
    }
}

}  // namespace features::lobby::MegaFlashWin
