/*
 * Turns the open offer popup into one line of text for the player view. Each Update looks for an
 * active popup, and Read condenses either kind into the same Popup record, so the rest of Update
 * need not know which kind it has. The record only borrows from the scene and is built anew on
 * every call; what lasts between calls is the popup's address, the texts of its goods and the last
 * line.
 */
#include "features/shop/nativeoffers/NativeOffersLine.h"

#include <optional>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/nativeoffers/BuyOfferButton.h"
#include "features/shop/nativeoffers/OfferBaseScene.h"
#include "features/shop/nativeoffers/OfferCardBaseScene.h"
#include "features/shop/nativeoffers/OfferPrefab.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "platform/engine/Object.h"
#include "platform/ui/RichText.h"
#include "ui/player/FirstInScenes.h"
#include "ui/player/Join.h"

namespace features::shop::NativeOffers {

namespace {

template <class T>
T* FirstActive() {
    return ui::player::FirstInScenes(
        T::Live(), [](const T& component) { return component.GetObject().ActiveInHierarchy(); });
}

// What the line reads of an open popup: its offer, the buy button of each price point (once
// all are placed) and the best one of a card popup.
struct Popup {
    const void* id = nullptr;
    const NativeOfferResponse* offer = nullptr;
    std::vector<const BuyOfferButton*> buttons;
    // Points into the offer's own price points, so Update can tell the best one by address; null
    // for a big popup.
    const PricePointData* best = nullptr;
};

std::optional<Popup> Read(const OfferBaseScene& scene) {
    const auto* prefab = scene.Prefab();
    if (!scene.Data() || !scene.Data()->PricePoints || !prefab) {
        return std::nullopt;
    }
    Popup popup{&scene, &*scene.Data(), {}, nullptr};
    for (std::size_t i = 0; i < scene.Data()->PricePoints->size(); ++i) {
        // A template with fewer slots than the offer has price points gives null buttons, so
        // buttons stays as long as the price point list and Update can index both alike.
        const auto* slot = i < prefab->PricePoints().size() ? prefab->PricePoints()[i] : nullptr;
        popup.buttons.push_back(slot ? slot->buyButton : nullptr);
    }
    return popup;
}

std::optional<Popup> Read(const OfferCardBaseScene& scene) {
    // Load adds the cards one by one as their packs arrive, so the counts match only once the last
    // card is placed.
    if (!scene.Data() || !scene.Data()->PricePoints ||
        scene.Cards().size() != scene.Data()->PricePoints->size()) {
        return std::nullopt;
    }
    Popup popup{&scene, &*scene.Data(), {}, OfferCardBaseScene::GetBestOffer(*scene.Data())};
    for (const auto* card : scene.Cards()) {
        const auto* slot = card ? card->PricePoint() : nullptr;
        popup.buttons.push_back(slot ? slot->buyButton : nullptr);
    }
    return popup;
}

std::optional<Popup> OpenPopup() {
    // An active big popup settles the answer even while it cannot be read yet; the card popups are
    // then not looked at.
    if (const auto* big = FirstActive<OfferBaseScene>()) {
        return Read(*big);
    }
    if (const auto* cards = FirstActive<OfferCardBaseScene>()) {
        return Read(*cards);
    }
    return std::nullopt;
}

std::string Good(const PricePointData& pricePoint) {
    if (!pricePoint.Primary) {
        return "nothing";
    }
    const auto reward = core::data::RewardHelper::ToReward(*pricePoint.Primary);
    return platform::ui::RichText::Strip(
               core::l10n::CoreExtensionMethods::ToChipString(reward.Amount())) +
           " " + reward.Name();
}

}  // namespace

void NativeOffersLine::Update() {
    const auto popup = OpenPopup();
    if (!popup) {
        // An active popup that cannot be read yet leaves the state alone. Only when none is active
        // is it dropped, so a later popup at the same address has its goods read anew.
        if (!FirstActive<OfferBaseScene>() && !FirstActive<OfferCardBaseScene>()) {
            _popup = nullptr;
            _last.Clear();
        }
        return;
    }
    const auto& pricePoints = *popup->offer->PricePoints;
    // Done before the prices are checked, so waiting for the store over several calls does not
    // read the rewards again.
    if (popup->id != _popup) {
        _popup = popup->id;
        _goods.clear();
        for (const auto& pricePoint : pricePoints) {
            _goods.push_back(Good(pricePoint));
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < pricePoints.size(); ++i) {
        const auto* product = popup->buttons[i] ? popup->buttons[i]->Product() : nullptr;
        // One missing product holds back the whole line, so prices are never shown in part.
        if (!product) {
            return;
        }
        ui::player::Append(joined,
                           _goods[i] + " " + product->metadata.localizedPriceString +
                               (&pricePoints[i] == popup->best ? " (best)" : ""),
                           ", ");
    }
    const std::string text = "Offer: " + popup->offer->OfferName + " | " + joined;
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::shop::NativeOffers
