/*
 * Keeps a copy of its map and shows it as a list entry. Selection is local to the button: a click
 * sets its own background and raises the event, and MapSelectScene then clears the others. Store
 * prices arrive later through a callback, which finds the product again by its identifier and
 * writes the label.
 */
#include "features/leagues/rudevavjourney/MapSelectButton.h"

#include <string>

#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SetShown.h"

namespace features::leagues::RudevavJourney {

void MapSelectButton::Awake() {
    DefaultButton::Awake();
    const platform::engine::Ref<MapSelectButton> self(this);
    _click = Clicked.SubscribeScoped([self] {
        if (auto* button = self.Get()) {
            button->OnClicked();
        }
    });
}

void MapSelectButton::OnClicked() {
    if (!_map) {
        return;
    }
    // Selected before the event is raised, so handlers already see the new state;
    // MapSelectScene::MapSelected leaves the button with the clicked slug alone and relies on
    // this.
    SetSelected(true);
    // Handlers get a local copy, so the reference stays valid even if one of them calls SetMap or
    // removes the button.
    const MapData map = *_map;
    OnMapSelected.Raise(map);
}

void MapSelectButton::SetSelected(bool selected) {
    _selected = selected;
    if (auto* image = buttonImage.Get()) {
        image->SetAddress(std::string(selected ? SelectedAddress : UnselectedAddress));
    }
}

void MapSelectButton::SetMap(const MapData& map) {
    _map = map;
    // Price and lock are hidden first because the early returns below rely on it: the current map,
    // and any map that is not Buyable, shows neither.
    if (auto* text = priceText.Get()) {
        text->GetObject().SetActive(false);
    }
    ui::SetShown(lockedIcon, false);
    if (auto* text = mapName.Get()) {
        text->SetText(map.Name);
    }
    if (auto* image = mapTeaser.Get(); image && map.Thumbnail) {
        image->SetSprite(map.Thumbnail);
    }
    const auto* feature = Feature::Instance();
    if ((feature && feature->CurrentMap() == map.Slug) ||
        map.StatusValue() != MapData::MapStatus::Buyable) {
        return;
    }
    if (!map.ShopItem) {
        ui::SetShown(lockedIcon, true);
        return;
    }
    if (auto* text = priceText.Get()) {
        text->GetObject().SetActive(true);
    }
    const std::int32_t pricePoint = map.ShopItem->PricePoint();
    // Built from the same price point and flag as the LoadProduct call below, so the callback can
    // look up the loaded product under this id.
    const std::string id = core::payment::StoreHelper::GetProductIdentifier(pricePoint, true);
    foundation::Log::Print("MapSelectButton Product set ProductIdentifier:" + id, LogChannelName);
    auto* payment = core::payment::PaymentManager::Current();
    if (!payment) {
        return;
    }
    const platform::engine::Ref<MapSelectButton> self(this);
    payment->LoadProduct(
        pricePoint, true,
        [self, id](platform::device::StoreProduct&) {
            if (auto* button = self.Get()) {
                button->SetPrizeLabel(id);
            }
        },
        [] {});
}

void MapSelectButton::SetPrizeLabel(const std::string& productIdentifier) {
    auto* payment = core::payment::PaymentManager::Current();
    // Without a payment manager or a known product the label keeps its text and only a log line is
    // written.
    const auto* product = payment ? payment->GetProduct(productIdentifier) : nullptr;
    if (!product) {
        foundation::Log::Print(
            "MapSelectButton Product is not set - ProductIdentifier:" + productIdentifier,
            LogChannelName);
        return;
    }
    if (auto* text = priceText.Get()) {
        text->SetText(product->metadata.localizedPriceString);
    }
}

}  // namespace features::leagues::RudevavJourney
