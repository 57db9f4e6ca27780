/*
 * Keeps the button's text in step with the active symbols booster and sends clicks to the
 * inventory. Awake subscribes to Updated and then calls UpdateText once itself, so the text is
 * right before the first event arrives.
 */
#include "features/collection/symbols/BoosterButton.h"

#include <string>

#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterTypes.h"
#include "foundation/Log.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

namespace Inventory = features::progression::BoosterInventoryV2;

void BoosterButton::Awake() {
    DefaultButton::Awake();
    if (auto* inventory = Inventory::Feature::Instance()) {
        // The handler holds a Ref, so an update that comes after the button is gone does nothing.
        const platform::engine::Ref<BoosterButton> self(this);
        _updated = inventory->Updated.SubscribeScoped([self](Inventory::Feature&) {
            if (auto* button = self.Get()) {
                button->UpdateText();
            }
        });
    }
    UpdateText();
}

void BoosterButton::OnDestroy() {
    // Unsubscribes before the base class tears the button down.
    _updated.Reset();
    DefaultButton::OnDestroy();
}

void BoosterButton::UpdateText() {
    auto* inventory = Inventory::Feature::Instance();
    if (!inventory) {
        foundation::Log::Error("Booster Inventory feature is null", LogChannelName);
        return;
    }
    auto* text = buttonText.Get();
    if (!text) {
        return;
    }
    const auto active = inventory->GetActiveBoosterFromCategory(
        std::string(Inventory::BoosterTypes::SymbolsBooster));
    if (!active) {
        text->SetSuffix("");
        text->SetTranslationSlug("symbols.booster_activate");
        return;
    }
    // The line break is added even when SpinCount is unset; 3 spins give a break followed by "3".
    text->SetSuffix("\n" + (active->SpinCount ? std::to_string(*active->SpinCount) : ""));
    text->SetTranslationSlug("symbols.booster_active");
}

void BoosterButton::ActualClick() {
    if (auto* inventory = Inventory::Feature::Instance()) {
        inventory->OpenInventoryScene(std::string(Inventory::BoosterTypes::SymbolsBooster));
    }
}

}  // namespace features::collection::Symbols
