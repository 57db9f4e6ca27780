/*
 * Shows the slot rent's length and price, then runs a single purchase. Initialize and the purchase
 * each read the rent from the feature on their own, so the price checked at buying time is the
 * current one, not the text on screen.
 */
#include "features/collection/symbols/BuyCardSlotsScene.h"

#include <memory>

#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

std::int64_t WholeDays(const CardExtensionSlots& extension) {
    // The cast truncates: 47 hours count as 1 day, and less than 24 hours as 0.
    return std::chrono::duration_cast<std::chrono::days>(extension.LifeTime()).count();
}

std::string DaysSlug(std::int64_t days, const std::string& singular, const std::string& plural) {
    // Zero takes the plural slug, as does each number other than 1.
    return days == 1 ? singular : plural;
}

void BuyCardSlotsScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* feature = Feature::Instance();
    const auto* extension =
        feature && feature->CardExtensionData() ? &*feature->CardExtensionData() : nullptr;
    if (!extension) {
        return;
    }
    const auto days = WholeDays(*extension);
    if (auto* text = unlockText.Get()) {
        text->SetTranslationSlug(
            DaysSlug(days, "symbols.card_slot_unlock_day", "symbols.card_slot_unlock_days"));
        text->SetReplacements("days", std::to_string(days), "", "");
    }
    if (auto* price = jokerPrice.Get()) {
        price->SetText(std::to_string(extension->Price));
    }
}

void BuyCardSlotsScene::BuyCardSlots() {
    // The flag is not reset, so further taps on the same popup start no second purchase.
    if (!_buying) {
        _buying = true;
        BuyCardSlotsAsync().Forget(LogChannelName);
    }
}

platform::engine::Task<void> BuyCardSlotsScene::BuyCardSlotsAsync() {
    const platform::engine::Ref<BuyCardSlotsScene> self(this);
    const auto* feature = Feature::Instance();
    // The conditional yields a temporary optional whose life the reference extends, so this is a
    // copy of the rent data; without a feature or a rent the price falls to 0.
    const auto& extension = feature ? feature->CardExtensionData() : std::nullopt;
    const std::int32_t price = extension ? extension->Price : 0;
    if (!Feature::TryJokerBailout(price)) {
        co_await std::make_shared<CardExtensionBuyRequest>()->RequestAsync();
        // Only the request path suspends, so only there can the popup have gone before the lines
        // below use it.
        if (!self) {
            co_return;
        }
    }
    self->_done = true;
    self->CloseScene();
}

}  // namespace features::collection::Symbols
