/*
 * Builds in code the parts of a card template that differ by kind. AddCardOfKind comes first and
 * puts the card component on the root; AddKindParts then adds the children that suit that
 * component and stores them in its fields, where the card's own methods find them. The card's
 * buyButton should be set before AddKindParts, because hiding it or changing its font is skipped
 * while it is null.
 */
#include "features/shop/shopv2/CardKindContent.h"

#include <string>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/BonusShopCard.h"
#include "features/shop/shopv2/ButtonColor.h"
#include "features/shop/shopv2/EmitterShopCard.h"
#include "features/shop/shopv2/HighrollerShopCard.h"
#include "features/shop/shopv2/NativeOfferShopCard.h"
#include "features/shop/shopv2/OfferShopCard.h"
#include "features/shop/shopv2/SpinsShopCard.h"
#include "features/shop/shopv2/SubscriptionShopCard.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/BuyButton.h"
#include "ui/Clock.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;

constexpr platform::engine::Color InfoColor{0.25, 0.45, 0.8, 1};

// The button leaves 20 free on each side and the label 5 more: an extent 240 wide gives a button
// of 200 and a label of 190.
ui::DefaultButton& AddButton(Object& parent, std::string name, double y,
                             platform::engine::Vector2 extent, std::string slug) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), 0, y,
                                                            extent.x - 40, 50, InfoColor);
    auto& label = content::AddLabel(button.GetObject(), "Label", 0, extent.x - 50, 18);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
    return button;
}

// Deactivates the object and keeps it, so the card's buyButton still points to something valid.
void HideBuyButton(ShopCard& card) {
    if (auto* buy = card.buyButton.Get()) {
        buy->GetObject().SetActive(false);
    }
}

void AddBonusParts(Object& animated, BonusShopCard& card, platform::engine::Vector2 extent) {
    HideBuyButton(card);
    // With an extent 300 high this is -120, which is 30 above the lower edge at -150.
    const double buttonY = -extent.y / 2 + 30;
    auto& collect = content::AddBoxButton<ui::DefaultButton>(animated, "CollectButton", 0, buttonY,
                                                             extent.x - 40, 50, ButtonColor);
    // The image and the clock belong on this very object, because CardButtonImage and
    // BuyButtonFxClock look them up through collectImage.
    collect.GetObject().AddComponent<foundation::SkinableImage>();
    collect.GetObject().AddComponent<ui::Clock>();
    auto& label = content::AddLabel(collect.GetObject(), "Label", 0, extent.x - 50, 22);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "shop.collect";
    card.collectBtn = &collect;
    // This is the button's whole object, so showing or hiding collectImage takes the button and
    // its label along.
    card.collectImage = &collect.GetObject();
    card.collectLabel = &label;
    card.amountTypeTxt =
        &content::AddLabel(animated, "AmountType", buttonY + 50, extent.x - 20, 18);
    // Nearly the same place as the amount type text above. They don't collide because SetCollected
    // and SetUncollected show one and hide the other.
    Object& next = content::AddRect(animated, "Next", 0, buttonY + 45, extent.x - 20, 60);
    card.nextBonusTxt = &content::AddLabel(next, "NextBonus", 12, extent.x - 20, 16);
    card.remainingBonusTimeTxt = &content::AddLabel(next, "RemainingTime", -12, extent.x - 20, 20);
    next.SetActive(false);
    card.next = &next;
    auto& slot = content::AddRect(animated, "SlotIcon", extent.x / 2 - 30, buttonY + 60, 40, 40)
                     .AddComponent<ui::RemoteImage>();
    // The address of the picture is known only when UpdateUi finds a spins bonus with a game, so
    // nothing is loaded before that.
    slot.loadOnAwake = false;
    slot.applyNativeSize = false;
    slot.GetObject().SetActive(false);
    card.slotIcon = &slot;
}

void AddEmitterParts(Object& animated, EmitterShopCard& card, platform::engine::Vector2 extent) {
    HideBuyButton(card);
    auto& info = AddButton(animated, "InfoButton", -extent.y / 2 + 30, extent, "");
    info.GetObject().AddComponent<foundation::SkinableImage>();
    info.GetObject().AddComponent<ui::Clock>();
    card.infoBtn = &info;
    // Found by the name that AddButton gives its label; a different name there would leave
    // infoLabel unset.
    if (auto* label = info.GetObject().Find("Label")) {
        card.infoLabel = label->GetComponent<foundation::SkinableText>();
    }
}

void AddHighrollerParts(Object& animated, HighrollerShopCard& card,
                        platform::engine::Vector2 extent) {
    // Sits near the upper right corner: an extent of 240 by 300 gives x 96 and y 90. The buy
    // button stays visible on this kind.
    card.infoBtn = &content::AddBoxButton<ui::DefaultButton>(
        animated, "HighrollerInfoButton", extent.x / 2 - 24, extent.y / 2 - 60, 36, 36, InfoColor);
}

void AddNativeOfferParts(Object& animated, NativeOfferShopCard& card,
                         platform::engine::Vector2 extent) {
    HideBuyButton(card);
    auto& offer = AddButton(animated, "OfferButton", -extent.y / 2 + 30, extent, "shop.show_offer");
    // The click handler holds a Ref, so a click that finds the card gone does nothing.
    platform::engine::Ref<NativeOfferShopCard> self(&card);
    offer.Clicked.Subscribe([self] {
        if (auto* target = self.Get()) {
            target->TriggerOffer();
        }
    });
}

}  // namespace

ShopCard& AddCardOfKind(Object& root, CardKind kind) {
    switch (kind) {
        case CardKind::Bonus:
            return root.AddComponent<BonusShopCard>();
        case CardKind::Spins:
            return root.AddComponent<SpinsShopCard>();
        case CardKind::NativeOffer:
            return root.AddComponent<NativeOfferShopCard>();
        case CardKind::Offer:
            return root.AddComponent<OfferShopCard>();
        case CardKind::Highroller:
            return root.AddComponent<HighrollerShopCard>();
        case CardKind::Emitter:
            return root.AddComponent<EmitterShopCard>();
        case CardKind::Subscription:
            return root.AddComponent<SubscriptionShopCard>();
        case CardKind::Regular:
            // Regular has no class of its own and gets the plain ShopCard, as would a value
            // outside the enum.
            break;
    }
    return root.AddComponent<ShopCard>();
}

void AddKindParts(Object& animated, ShopCard& card, CardKind kind,
                  platform::engine::Vector2 extent) {
    // The parts follow the card's real type, while kind is read only for isNativeOfferCard at the
    // end. A card that matches none of these types keeps the common template as it is.
    if (auto* bonus = dynamic_cast<BonusShopCard*>(&card)) {
        AddBonusParts(animated, *bonus, extent);
    } else if (auto* emitter = dynamic_cast<EmitterShopCard*>(&card)) {
        AddEmitterParts(animated, *emitter, extent);
    } else if (auto* highroller = dynamic_cast<HighrollerShopCard*>(&card)) {
        AddHighrollerParts(animated, *highroller, extent);
    } else if (auto* native = dynamic_cast<NativeOfferShopCard*>(&card)) {
        AddNativeOfferParts(animated, *native, extent);
    } else if (auto* subscription = dynamic_cast<SubscriptionShopCard*>(&card)) {
        // Its price names the period too ("2.99 EUR per month").
        if (auto* buy = subscription->buyButton.Get(); buy && buy->prizeLabel) {
            buy->prizeLabel->SetFontSize(16);
        }
    }
    card.isNativeOfferCard = kind == CardKind::NativeOffer;
}

}  // namespace features::shop::ShopV2
