/*
 * Builds the album's shop popups and small templates in code and registers them under the
 * addresses they are opened by. A builder creates the objects, adds the component that drives them
 * and stores pointers to the parts in that component's public fields, so a part left out here is
 * one the component will not find. Clicks go from a button through a Ref to the component. Two
 * further helpers place a shop button and an offer bar into a parent that the caller supplies.
 */
#include "features/collection/symbols/SymbolsShopContent.h"

#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/collection/symbols/BoosterButton.h"
#include "features/collection/symbols/BoosterOffer.h"
#include "features/collection/symbols/BoosterPack.h"
#include "features/collection/symbols/BoosterPurchaseFailedScene.h"
#include "features/collection/symbols/BoosterShopCard.h"
#include "features/collection/symbols/BuyBoosterButton.h"
#include "features/collection/symbols/BuyBoosterScene.h"
#include "features/collection/symbols/BuyCardSlotsScene.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/MiniButton.h"
#include "features/collection/symbols/OfferSlotBar.h"
#include "features/collection/symbols/SymbolsBoosterRewardExtension.h"
#include "features/collection/symbols/SymbolsContentKit.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::collection::Symbols {

namespace {

using ContentKit::AddSkinImage;
using ContentKit::AddSlugLabel;
using ContentKit::Panel;
using platform::engine::Object;
using platform::engine::Ref;

// Shared by the shop cards and the card slots popup, so their buy buttons look alike.
constexpr platform::engine::Color Buy{0.2, 0.6, 0.2, 1};

BoosterPack& AddBoosterPack(Object& parent, double x, double y) {
    Object& root = content::AddRect(parent, "BoosterPack", x, y, 140, 190);
    auto& pack = root.AddComponent<BoosterPack>();
    pack.boosterGraphic = &AddSkinImage(content::AddRect(root, "Graphic", 0, 0, 140, 190));
    // The headline lies over the graphic near its top: centred at 70 and 40 high, it spans 50 to
    // 90, while the pack's upper edge is at 95.
    pack.packHeadline =
        &content::AddRect(root, "Headline", 0, 70, 130, 40).AddComponent<ui::RemoteImage>();
    return pack;
}

BoosterShopCard& AddShopCard(Object& parent, int index) {
    constexpr double width = 300;
    // Index 0 is centred at -170 and index 1 at 170. With a width of 300 they span -320 to -20 and
    // 20 to 320, which leaves a gap of 40 between them. Object names count from 1.
    Object& root = content::AddBox(parent, "BuyCard " + std::to_string(index + 1),
                                   -170 + index * 340.0, -20, width, 440, {0.2, 0.22, 0.35, 1});
    auto& card = root.AddComponent<BoosterShopCard>();
    card.booster = &AddBoosterPack(root, 0, 100);
    card.packAmount = &content::AddLabel(root, "PackAmount", -20, width - 20, 30);
    card.benefitList = &content::AddLabel(root, "BenefitList", -95, width - 20, 16);
    // AddLabel is given no height, so the rect is set again for a text of several lines: 280 wide
    // and 110 high.
    platform::ui::EnsureRect(card.benefitList->GetObject()).SetSizeDelta({width - 20, 110});
    auto& buy = content::AddBoxButton<ui::DefaultButton>(root, "BuyButton", 0, -180, 200, 60, Buy);
    // A child of the button, so the price moves and hides with it.
    card.jokerPrice = &content::AddLabel(buy.GetObject(), "JokerPrice", 0, 180, 26);
    // The button keeps the lambda below, which therefore holds a Ref instead of the plain
    // reference: once the card is gone, Get() returns null and a click does nothing.
    const Ref<BoosterShopCard> self(&card);
    buy.onClickEvent.Subscribe([self] {
        if (auto* shopCard = self.Get()) {
            shopCard->Buy();
        }
    });
    return card;
}

void BuildBuyBooster(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuyBooster");
    auto& shop = skeleton.root->AddComponent<BuyBoosterScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 620},
         .color = Panel,
         .title = content::PopupTitle{.slug = "symbols.buy_booster_title", .y = 260, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 270}}},
        [&shop](Object& window) {
            // Entry 0 of buyCards is the left card, entry 1 the right one. The spacing is made for
            // two: a third would be centred at 510, outside the window, which ends at 380.
            for (int i = 0; i < 2; ++i) {
                shop.buyCards.emplace_back(&AddShopCard(window, i));
            }
        });
}

void BuildBuyCardSlots(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuyCardSlots");
    auto& popup = skeleton.root->AddComponent<BuyCardSlotsScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {700, 420},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "symbols.buy_card_slots_title", .y = 150, .width = 600},
         .close = content::PopupCloseButton{.position = {320, 180}}},
        [&popup](Object& window) {
            // The popup keeps this label as well as the price, so it can still change both after
            // the build.
            popup.unlockText =
                &AddSlugLabel(window, "UnlockText", 30, 600, 26, "symbols.card_slot_unlock_days");
            auto& buy = content::AddBoxButton<ui::DefaultButton>(window, "BuyCardSlotsButton", 0,
                                                                 -120, 240, 70, Buy);
            popup.jokerPrice = &content::AddLabel(buy.GetObject(), "JokerPrice", 0, 220, 28);
            // The reference to popup serves the building only. The click handler stays with the
            // button and gets a Ref of its own.
            const Ref<BuyCardSlotsScene> self(&popup);
            buy.onClickEvent.Subscribe([self] {
                if (auto* slots = self.Get()) {
                    slots->BuyCardSlots();
                }
            });
        });
}

void BuildBoosterPurchaseFailed(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BoosterPurchaseFailed");
    auto& popup = skeleton.root->AddComponent<BoosterPurchaseFailedScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 500},
         .color = Panel,
         .title =
             content::PopupTitle{.slug = "symbols.booster_failed_title", .y = 190, .width = 640},
         .close = content::PopupCloseButton{.position = {350, 220}}},
        [&popup](Object& window) {
            AddSlugLabel(window, "Text", 130, 640, 22, "symbols.booster_failed_text");
            // The pack and the quick-win card have the same size and mirrored positions, -150 and
            // 150, so they stand side by side with 160 between their edges.
            popup.booster = &AddBoosterPack(window, -150, -40);
            Object& card = content::AddRect(window, "QuickWinCard", 150, -40, 140, 190);
            auto& qwCard = card.AddComponent<CollectingCard>();
            qwCard.pivot = &content::AddBox(card, "Pivot", 0, 0, 140, 190, {0.85, 0.8, 0.65, 1});
            // The title hangs on the pivot, not on the card, so whatever moves or hides the pivot
            // takes the title along.
            qwCard.title = &content::AddLabel(*qwCard.pivot, "Title", 40, 130, 20);
            popup.qwCard = &qwCard;
        });
}

// A template builder fills the root it is given, without a scene skeleton or popup window, and so
// has to set the root's size itself.
void BuildMiniButton(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({120, 90});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.35, 0.6, 1});
    auto& button = root.AddComponent<MiniButton>();
    for (int i = 0; i < 3; ++i) {
        // The cards are centred at -30, 0 and 30. At 26 wide they leave gaps of 4 and span -43 to
        // 43, inside the button's width of 120; the count goes below them.
        button.cards.emplace_back(&AddSkinImage(
            content::AddRect(root, "Card " + std::to_string(i + 1), -30 + i * 30.0, 15, 26, 36)));
    }
    button.collected = &content::AddLabel(root, "Collected", -28, 110, 20);
}

void BuildBoosterReward(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({120, 40});
    auto& extension = root.AddComponent<SymbolsBoosterRewardExtension>();
    // The image sits on the root itself, next to the extension, so hiding its object hides the
    // whole reward.
    extension.headline = &root.AddComponent<ui::RemoteImage>();
}

}  // namespace

BuyBoosterButton& AddBuyBoosterButton(Object& parent, double x, double y) {
    auto& button = content::AddBoxButton<BuyBoosterButton>(parent, "BuyBoosterButton", x, y, 180,
                                                           46, {0.7, 0.4, 0.1, 1});
    AddSlugLabel(button.GetObject(), "Label", 0, 170, 20, "symbols.buy_booster");
    // Handed back inactive: nothing here shows the button again, so it stays hidden until other
    // code activates it.
    button.GetObject().SetActive(false);
    return button;
}

Object& AddOfferSlotBar(Object& parent, double x, double y) {
    auto& bar = content::AddBoxButton<OfferSlotBar>(parent, "OfferSlotBar", x, y, 160, 100,
                                                    {0.6, 0.2, 0.5, 1});
    AddSlugLabel(bar.GetObject(), "Label", 0, 150, 18, "symbols.card_slot_offer");
    // Returns the object, not the component, so a caller can place or hide the bar without knowing
    // OfferSlotBar. Unlike the booster button, it is left active.
    return bar.GetObject();
}

void RegisterSymbolsShopContent(const std::vector<std::string>& skinLabels) {
    using platform::content::BuiltInContent;
    // Only passes on the builders' addresses; nothing is built here. Scene builders take a Scene
    // and template builders a root object, so each must go to the matching call. The paths are the
    // feature's own constants, which keeps registering and opening in step.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BuyBoosterScenePath),
                                  skinLabels, &BuildBuyBooster);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BuyCardSlotsScenePath),
                                  skinLabels, &BuildBuyCardSlots);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::FailedBoosterScenePath),
                                  skinLabels, &BuildBoosterPurchaseFailed);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(MiniButtonAddress), skinLabels,
                                     &BuildMiniButton);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::BoosterRewardAddress),
                                     skinLabels, &BuildBoosterReward);
}

}  // namespace features::collection::Symbols
