/*
 * Fills one history row from a latest reward: the reward itself, the game found by its slug, and
 * the bet.
 */
#include "features/lobby/extrabets/RewardRow.h"

#include <string>

#include "core/data/Game.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/extrabets/ExtraBetsData.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "foundation/Log.h"
#include "platform/ui/Text.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"

namespace features::lobby::ExtraBets {

void RewardRow::SetData(const LatestReward& latest) {
    if (auto* item = reward.Get()) {
        item->SetReward(core::data::RewardHelper::ToReward(latest.Reward));
    }
    auto game = core::l10n::CoreExtensionMethods::ToGame(latest.SlotSlug);
    // An invalid game is treated like a missing one, so the steps below need only a null check.
    if (game && !game->IsValid()) {
        game = nullptr;
    }
    // An unknown game is logged but does not stop the row; its reward and bet are still shown.
    if (!game) {
        foundation::Log::Warning("History row of an unknown game '" + latest.SlotSlug + "'",
                                 Event::LogTag);
    }
    if (auto* icon = gameIcon.Get(); icon && game) {
        icon->LoadUrl(game->RoundThumbnailUrl()).Forget(Event::LogTag);
    }
    if (auto* name = gameName.Get()) {
        // Empty text is written for an unknown game, so the label does not keep its earlier text.
        name->SetText(game ? game->Name() : std::string());
    }
    if (auto* publisher = gameDev.Get()) {
        publisher->SetText(game ? game->Publisher() : std::string());
    }
    if (auto* amount = betAmount.Get()) {
        amount->SetText(std::to_string(latest.BetSize));
    }
}

}  // namespace features::lobby::ExtraBets
