/*
 * Keeps three offers for extra card slots in step with the feature's card extension data. Each
 * view's Awake hands itself to Follow, which subscribes its FeatureUpdated and calls it once;
 * OnDestroy drops the subscription. Purchases are not handled here: a click or BuyExtraSlots only
 * asks the feature to show its popup.
 */
#include "features/collection/symbols/OfferSlotBar.h"

#include <chrono>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/BuyCardSlotsScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

namespace {

// Shared by the three views, which need no common base for it, just a public FeatureUpdated. The
// caller must store the returned subscription for as long as it wants updates. Without a feature
// the result is empty and the view stays as the scene set it.
template <class View>
platform::engine::Subscription Follow(View& view) {
    auto* feature = Feature::Instance();
    if (!feature) {
        return {};
    }
    const platform::engine::Ref<View> self(&view);
    auto subscription = feature->Updated.SubscribeScoped([self](Feature& updated) {
        if (auto* target = self.Get()) {
            target->FeatureUpdated(updated);
        }
    });
    // Updated reports later changes only, so the present state is drawn by hand here.
    view.FeatureUpdated(*feature);
    return subscription;
}

// Missing extension data counts as not rented, so callers need no check of their own before
// asking.
bool RentActive(const Feature& feature) {
    return feature.CardExtensionData() && feature.CardExtensionData()->Active;
}

void ShowDays(ui::LocalizedText* text, const CardExtensionSlots& extension,
              const std::string& singular, const std::string& plural) {
    if (!text) {
        return;
    }
    const auto days = WholeDays(extension);
    // The slug is chosen by the same day count that then replaces "days" in the text, so wording
    // and number cannot disagree.
    text->SetTranslationSlug(DaysSlug(days, singular, plural));
    text->SetReplacements("days", std::to_string(days), "", "");
}

void OpenPopup() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowBuyCardSlotsPopup();
    }
}

}  // namespace

void OfferSlotBar::Awake() {
    DefaultButton::Awake();
    _updated = Follow(*this);
}

void OfferSlotBar::OnDestroy() {
    _updated.Reset();
    DefaultButton::OnDestroy();
}

void OfferSlotBar::FeatureUpdated(const Feature& feature) {
    // Hiding the object does not end the subscription, which is dropped only in OnDestroy, so the
    // bar can show itself again once the rent runs out and an update arrives.
    GetObject().SetActive(!RentActive(feature));
}

void OfferSlotBar::ActualClick() {
    OpenPopup();
}

void OfferSlotCard::Awake() {
    SwitchViewManager::Awake();
    _updated = Follow(*this);
}

void OfferSlotCard::OnDestroy() {
    _updated.Reset();
    SwitchViewManager::OnDestroy();
}

void OfferSlotCard::FeatureUpdated(const Feature& feature) {
    const auto& extension = feature.CardExtensionData();
    // The view is switched before the data check, so without extension data the card falls back to
    // "Buyable" and its texts keep their last content.
    ActivateViewByName(RentActive(feature) ? "Bought" : "Buyable");
    if (!extension) {
        return;
    }
    // Time, price and days are all written whichever view is active; a text that is not set in the
    // scene is skipped.
    if (auto* text = timeLeft.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::Readable(
            std::chrono::duration_cast<std::chrono::milliseconds>(extension->TimeLeft()), false,
            true, true, 2));
    }
    if (auto* price = jokerPrice.Get()) {
        price->SetText(std::to_string(extension->Price));
    }
    ShowDays(days.Get(), *extension, "symbols.card_unlock_card_day",
             "symbols.card_unlock_card_days");
}

void OfferSlotCard::BuyExtraSlots() {
    OpenPopup();
}

void OfferSlotCardLobby::Awake() {
    _updated = Follow(*this);
}

void OfferSlotCardLobby::OnDestroy() {
    _updated.Reset();
}

void OfferSlotCardLobby::FeatureUpdated(const Feature& feature) {
    const auto& extension = feature.CardExtensionData();
    // Unlike the bar, this view treats missing data as an error: it logs and returns, leaving
    // visibility and texts as they were.
    if (!extension) {
        foundation::Log::Error("OfferSlotCardLobby - FeatureUpdated Data not valid",
                               LogChannelName);
        return;
    }
    // Visibility is set on every update, so the offer comes back when the extension is no longer
    // active.
    GetObject().SetActive(!extension->Active);
    if (auto* price = jokerPrice.Get()) {
        price->SetText(std::to_string(extension->Price));
    }
    ShowDays(days.Get(), *extension, "symbols.card_slot_unlock_day",
             "symbols.card_slot_unlock_days");
}

void OfferSlotCardLobby::BuyExtraSlots() {
    OpenPopup();
}

}  // namespace features::collection::Symbols
