/*
 * Shows one of two states for its game, chosen by whether the feature has a slot for it. SetGame
 * and the feature's Updated event both lead to Show, which works everything out again from the
 * current slot, so no golden state is stored here.
 */
#include "features/lobby/goldenslot/GoldenSlotBuyIcon.h"

#include <utility>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/goldenslot/GoldenSlotLogChannel.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GoldenSlot {

void GoldenSlotBuyIcon::Awake() {
    if (auto* feature = Feature::Instance()) {
        // Subscribed only if the feature exists at Awake; the handler captures this, so OnDestroy
        // must release the subscription.
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { Show(); });
    }
}

void GoldenSlotBuyIcon::OnDestroy() {
    _updated.Reset();
}

void GoldenSlotBuyIcon::SetGame(std::shared_ptr<core::data::Data::Game> game) {
    // There is no check for the same game: setting it again refreshes the time left.
    _game = std::move(game);
    Show();
}

// With 2 days and 5 hours left, the suffix is a line break followed by the days alone.
std::string GoldenSlotBuyIcon::TimeLeftSuffix(std::chrono::seconds left) {
    return "\n" + core::l10n::CoreExtensionMethods::Readable(
                      std::chrono::duration_cast<core::l10n::CoreExtensionMethods::TimeSpan>(left),
                      false, true, true, 1);
}

void GoldenSlotBuyIcon::Show() {
    if (!_game) {
        return;
    }
    if (gameIcon) {
        gameIcon->LoadUrl(_game->RoundThumbnailUrl())
            .Forget(features::lobby::GoldenSlot::LogChannelName);
    }
    auto* feature = Feature::Instance();
    // Null means the game is not golden, and also stands for a missing feature.
    const GoldenSlotData* slot = feature ? feature->SlotOf(*_game) : nullptr;
    if (buyButton) {
        buyButton->GetObject().SetActive(slot == nullptr);
    }
    if (iconButton) {
        iconButton->SetInteractable(slot == nullptr);
    }
    if (timeLeft) {
        timeLeft->GetObject().SetActive(slot != nullptr);
        if (slot) {
            timeLeft->SetSuffix(TimeLeftSuffix(Feature::TimeLeft(*slot)));
        }
    }
}

void GoldenSlotBuyIcon::BuyGoldenSlot() {
    if (auto* feature = Feature::Instance(); feature && _game) {
        feature->ShowBuyScene(_game);
    }
}

}  // namespace features::lobby::GoldenSlot
