/*
 * Offers one map, handed over as a scene parameter, for a new start, and shows one of three
 * buttons for it. Initialize keeps a copy of the map in _selectedMap; the press handlers work from
 * that copy and do nothing without it.
 */
#include "features/leagues/rudevavjourney/NewStartScene.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/BuyButton.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

void RudevavJourneyNewStart::Initialize(const core::scenes::SceneParameter& parameter) {
    GetMapsResponse::SelectableMap map;
    // Without a map under DataKey there is nothing to offer, so the popup closes itself and
    // _selectedMap stays unset.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, std::string(Feature::DataKey),
                                                     map)) {
        CloseScene();
        return;
    }
    _selectedMap = map;
    auto* buy = realPriceButton.Get();
    // All three buttons are hidden first, and then one branch below shows its own: Buyable with a
    // shop item the store price, Buyable without one the joker price, any other status the plain
    // OK button.
    ui::SetShown(buy ? &buy->GetObject() : nullptr, false);
    ui::SetShown(jokerButton.Get(), false);
    ui::SetShown(okButton.Get(), false);
    if (auto* text = headline.Get()) {
        text->SetText(map.Name);
    }
    const bool buyable = map.StatusValue() == GetMapsResponse::SelectableMap::MapStatus::Buyable;
    if (buyable && map.ShopItem) {
        ui::SetShown(buy ? &buy->GetObject() : nullptr, true);
        if (buy) {
            buy->SetBaseDataAndRetrievePrice(map.ShopItem->PricePoint(), map.ShopItem->Slug, "");
        }
    } else if (buyable) {
        if (auto* text = jokerPriceText.Get()) {
            text->SetText(core::l10n::CoreExtensionMethods::ToChipString(map.JokerPrice));
        }
        ui::SetShown(jokerButton.Get(), true);
    } else {
        ui::SetShown(okButton.Get(), true);
    }
}

void RudevavJourneyNewStart::OnPressPurchase() {
    if (auto* feature = Feature::Instance(); feature && _selectedMap) {
        feature->PurchaseMap(&*_selectedMap);
    }
}

platform::engine::Task<void> RudevavJourneyNewStart::OnPressActive() {
    auto* feature = Feature::Instance();
    if (!feature || !_selectedMap) {
        co_return;
    }
    // The popup can be destroyed while the start is pending, so it is closed only through this
    // Ref; after a failed start it stays open.
    const platform::engine::Ref<RudevavJourneyNewStart> self(this);
    const bool started =
        co_await feature->ActivateMap(_selectedMap->Slug, _selectedMap->JokerPrice);
    if (auto* popup = self.Get(); popup && started) {
        popup->CloseScene();
    }
}

}  // namespace features::leagues::RudevavJourney
