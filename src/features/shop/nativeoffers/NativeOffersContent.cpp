/*
 * Builds the object trees of the offer popups and their templates in code and registers the
 * builders by address. The helpers at the top each create one piece, such as a buy button, a timer
 * or a bonus row, and store addresses of the child components in the component that will drive
 * them. BuildBigOfferTemplate and BuildCardTemplate put these pieces together, so a change to
 * AddPrimary, AddBuyButton, AddOfferTime or AddSpawner shows in both layouts. The scene builders
 * create only the frame around the templates. No price, amount or time is written here: the labels
 * just get their place and, where localized, their translation slug.
 */
#include "features/shop/nativeoffers/NativeOffersContent.h"

#include <string>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/shop/nativeoffers/BuyOfferButton.h"
#include "features/shop/nativeoffers/HiddenSecondary.h"
#include "features/shop/nativeoffers/Multipliers.h"
#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferBaseScene.h"
#include "features/shop/nativeoffers/OfferCardBaseScene.h"
#include "features/shop/nativeoffers/OfferPrefab.h"
#include "features/shop/nativeoffers/OfferReward.h"
#include "features/shop/nativeoffers/OfferTime.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "features/shop/nativeoffers/PrimaryOffer.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedImage.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace features::shop::NativeOffers {

namespace {

using platform::engine::Object;

// Width of one price point slot in the big offer. The row grows with it: one slot makes 380, two
// make 760, which still fits the 900 wide root. AddPrimary uses it too, so the card's Primary area
// is 380 wide although the card itself is 300.
constexpr double SlotWidth = 380;

// Creates a plain label, then adds the localizing component to the same object, so both share one
// rect. The returned component belongs to that object; callers store its address and must not
// delete it.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                double fontSize, const char* slug) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// Item builder handed to the reward spawner of a big offer slot. The 110 wide labels match the
// item's rect, with the amount placed above the smaller name.
void BuildOfferRewardItem(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({110, 90});
    auto& item = root.AddComponent<OfferReward>();
    item.amount = &content::AddLabel(root, "Amount", 15, 110, 22);
    item.itemName = &content::AddLabel(root, "Name", -20, 110, 16);
}

// Item builder for the card's help panel. It has a name label and no amount label, unlike the item
// of the big offer, so the two spawners need different templates.
void BuildOfferItem(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({300, 40});
    root.AddComponent<OfferItem>().nameTxt = &content::AddLabel(root, "Name", 0, 300, 20);
}

// The spawner receives a recipe, a name plus a builder function, and no item is created here. The
// spawner sits on the same object as the layout group, which arranges the children in a row.
ui::RewardSpawner& AddSpawner(Object& parent, const char* name, double y, double width,
                              ui::RewardSpawner::Template item) {
    Object& object = content::AddRect(parent, name, 0, y, width, 100);
    object.AddComponent<platform::ui::HorizontalLayoutGroup>();
    auto& spawner = object.AddComponent<ui::RewardSpawner>();
    spawner.rewardPrefab = std::move(item);
    return spawner;
}

// Assembles the buy button and fills the fields BuyOfferButton works with. The background is
// looked up on the button's own object, because AddBoxButton returns the button and not its image.
BuyOfferButton& AddBuyButton(Object& parent, double y) {
    auto& button = content::AddBoxButton<BuyOfferButton>(parent, "BuyButton", 0, y, 220, 70,
                                                         {0.2, 0.65, 0.3, 1});
    button.background = button.GetObject().GetComponent<platform::ui::Image>();
    button.prizeLabel = &content::AddLabel(button.GetObject(), "Price", 0, 200, 28);
    // The spinner is a bare rect without an image of its own; it only reserves a 40 by 40 place on
    // the button.
    button.spinner = &content::AddRect(button.GetObject(), "Spinner", 0, 0, 40, 40);
    // The badge is a child of the button, so it moves and hides with it. Its offset of 100, 40 on
    // a 220 by 70 button puts it at a corner, reaching past the edge.
    Object& badge =
        content::AddBox(button.GetObject(), "Badge", 100, 40, 80, 40, {0.9, 0.2, 0.2, 1});
    button.badge = badge.GetComponent<platform::ui::Image>();
    button.percentageTxt = &AddLocalized(badge, "Percentage", 0, 80, 20, "native_offer.badge");
    return button;
}

// Builds the current amount and, below it, the former amount as a separate component that
// PrimaryOffer points to.
PrimaryOffer& AddPrimary(Object& parent, double y) {
    Object& object = content::AddRect(parent, "Primary", 0, y, SlotWidth, 120);
    auto& primary = object.AddComponent<PrimaryOffer>();
    primary.chipsAmount =
        &AddLocalized(object, "ChipsAmount", 20, SlotWidth, 36, "native_offer.chips_amount");
    Object& was = content::AddRect(object, "WasAmount", 0, -35, SlotWidth, 40);
    auto& display = was.AddComponent<WasAmountDisplay>();
    // The label hangs under Content and not under the object that carries WasAmountDisplay, so the
    // content can be switched off while the component's own object stays active. The box has zero
    // alpha and serves only as a container.
    display.content = &content::AddBox(was, "Content", 0, 0, SlotWidth, 40, {0, 0, 0, 0});
    // Same slug as the current amount, so old and new amounts go through one translation and read
    // alike.
    display.wasChipsAmount = &AddLocalized(*display.content, "WasChipsAmount", 0, SlotWidth, 22,
                                           "native_offer.chips_amount");
    primary.wasAmount = &display;
    return primary;
}

// One bonus row. The slug decides the wording, which is why the shop, loyalty and sale rows can
// share this builder.
MultipliersItem& AddMultipliersItem(Object& holder, const char* name, double y, const char* slug) {
    Object& object = content::AddRect(holder, name, 0, y, 300, 30);
    auto& item = object.AddComponent<MultipliersItem>();
    item.percentageTxt = &AddLocalized(object, "Percentage", 0, 300, 20, slug);
    return item;
}

// Creates the bonus panel and links it to the prefab. The rows are 30 high and sit at 45, 15 and
// -15, so they stack without a gap; a changed row height needs new offsets here. The total goes
// below them at -50 in a larger font.
void AddMultipliers(Object& root, OfferPrefab& prefab) {
    Object& panel = content::AddBox(root, "Multipliers", 0, 180, 320, 150, {0.1, 0.1, 0.3, 0.8});
    auto& multipliers = panel.AddComponent<Multipliers>();
    multipliers.background = panel.GetComponent<platform::ui::Image>();
    Object& holder = content::AddRect(panel, "Holder", 0, 0, 320, 150);
    multipliers.shopDetail = &AddMultipliersItem(holder, "Shop", 45, "native_offer.bonus_shop");
    multipliers.loyaltyDetails =
        &AddMultipliersItem(holder, "Loyalty", 15, "native_offer.bonus_loyalty");
    multipliers.saleDetails = &AddMultipliersItem(holder, "Sale", -15, "native_offer.bonus_sale");
    multipliers.totalBonus =
        &AddLocalized(holder, "Total", -50, 300, 24, "native_offer.bonus_total");
    prefab.multipliers = &multipliers;
}

// Timer box shared by the big offer and the card; only the height at which it is placed differs.
// The background image comes from the box itself.
OfferTime& AddOfferTime(Object& parent, double y) {
    Object& object = content::AddBox(parent, "OfferTime", 0, y, 260, 40, {0.3, 0.1, 0.1, 0.9});
    auto& time = object.AddComponent<OfferTime>();
    time.background = object.GetComponent<platform::ui::Image>();
    time.expireTxt = &AddLocalized(object, "ExpireText", 0, 260, 20, "native_offer.ends_in");
    return time;
}

// Subscribes a click handler. The function is taken by value and moved on, so a caller may pass a
// temporary or, as the card does, the same handler twice.
void BindClose(ui::DefaultButton& button, std::function<void()> close) {
    button.onClickEvent.Subscribe(std::move(close));
}

}  // namespace

void BuildBigOfferTemplate(Object& root, int slots) {
    platform::ui::EnsureRect(root).SetSizeDelta({900, 640});
    auto& prefab = root.AddComponent<OfferPrefab>();
    prefab.background = content::AddPanel(root, "Background", {0.12, 0.1, 0.2, 1})
                            .GetComponent<platform::ui::Image>();
    Object& headline = content::AddRect(root, "Headline", 0, 280, 500, 60);
    prefab.headline = &headline.AddComponent<ui::LocalizedImage>();
    AddMultipliers(root, prefab);
    prefab.offerTime = &AddOfferTime(root, 240);
    Object& row = content::AddRect(root, "PricePoints", 0, -80, SlotWidth * slots, 400);
    row.AddComponent<platform::ui::HorizontalLayoutGroup>();
    for (int i = 0; i < slots; ++i) {
        // Each slot is created at x 0 and the row's layout group spreads them. Their width must
        // stay SlotWidth, since the row was sized as SlotWidth times the slot count.
        Object& object =
            content::AddRect(row, "PricePoint" + std::to_string(i), 0, 0, SlotWidth, 400);
        auto& slot = object.AddComponent<PricePoint>();
        slot.primary = &AddPrimary(object, 120);
        slot.rewardSpawner =
            &AddSpawner(object, "Rewards", -20, SlotWidth, {"OfferReward", &BuildOfferRewardItem});
        slot.buyButton = &AddBuyButton(object, -150);
        prefab.pricePoints.push_back(&slot);
    }
    // A divider makes sense only between two slots. With a single slot offerDivider keeps its
    // default, so code that uses it must allow for a missing divider.
    if (slots > 1) {
        prefab.offerDivider = content::AddBox(root, "Divider", 0, -80, 4, 360, {1, 1, 1, 0.3})
                                  .GetComponent<platform::ui::Image>();
    }
    auto& close = content::AddBoxButton<ui::DefaultButton>(root, "CloseButton", 420, 290, 60, 60,
                                                           {0.55, 0.2, 0.2, 1});
    content::AddCloseMark(close.GetObject());
    prefab.closeBtn = &close;
    // The click handler keeps a Ref and tests what it yields, so a click that finds no offer
    // component does nothing instead of reaching through a stale reference.
    platform::engine::Ref<OfferPrefab> self(&prefab);
    BindClose(close, [self] {
        if (auto* offer = self.Get()) {
            offer->CloseScene();
        }
    });
}

// Builds one card: a single price point plus a help panel listing the goods. Unlike the big offer,
// the slot is one CardPricePoint held directly by the card, and points and currency have labels of
// their own.
void BuildCardTemplate(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({300, 520});
    auto& card = root.AddComponent<CardOfferPrefab>();
    Object& background = content::AddRect(root, "Background", 0, 0, 300, 520);
    card.background = &background.AddComponent<ui::LocalizedImage>();
    // The background starts inactive and stays hidden until other code activates it; nothing later
    // in this builder does.
    background.SetActive(false);
    card.offerTime = &AddOfferTime(root, 230);
    Object& slotObject = content::AddRect(root, "PricePoint", 0, 0, 300, 440);
    auto& slot = slotObject.AddComponent<CardPricePoint>();
    slot.primary = &AddPrimary(slotObject, 150);
    slot.offerPointsLabel = &content::AddLabel(slotObject, "Points", 60, 280, 48);
    slot.offerCurrencyLabel = &content::AddLabel(slotObject, "Currency", 10, 280, 24);
    slot.priceWasLabel = &content::AddLabel(slotObject, "PriceWas", -100, 280, 20);
    slot.bestOffer = content::AddBox(slotObject, "BestOffer", 0, 200, 200, 30, {0.95, 0.8, 0.2, 1})
                         .GetComponent<platform::ui::Image>();
    slot.buyButton = &AddBuyButton(slotObject, -160);
    card.pricePoint = &slot;

    // The help panel covers the full 300 by 520 card. Its CanvasGroup is stored on the card, so
    // the panel and the spawned goods can be handled as one unit.
    Object& panel = content::AddBox(root, "HelpPanel", 0, 0, 300, 520, {0, 0, 0, 0.85});
    card.helpContentBackground = &panel.AddComponent<platform::ui::CanvasGroup>();
    card.spawner = &AddSpawner(panel, "Rewards", 0, 300, {"OfferItem", &BuildOfferItem});
    platform::engine::Ref<CardOfferPrefab> self(&card);
    // One handler serves both help buttons: OnHelpButtonClick is called for opening and for
    // closing, so the card itself has to know which state it is in.
    auto toggle = [self] {
        if (auto* offer = self.Get()) {
            offer->OnHelpButtonClick();
        }
    };
    card.helpBtn = &content::AddBoxButton<ui::DefaultButton>(root, "HelpButton", 120, 230, 40, 40,
                                                             {0.3, 0.3, 0.7, 1});
    BindClose(*card.helpBtn, toggle);
    // Placed exactly over the help button, with the same position and size, so the two take turns
    // in one spot. It closes the help panel, not the popup.
    card.closeBtn = &content::AddBoxButton<ui::DefaultButton>(root, "HelpCloseButton", 120, 230, 40,
                                                              40, {0.55, 0.2, 0.2, 1});
    BindClose(*card.closeBtn, toggle);
}

// The big popup's scene has only a controller and a dimmed backdrop. It needs no close button,
// because the big offer template brings one that calls CloseScene.
void BuildOfferScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "OfferScene");
    skeleton.root->AddComponent<OfferBaseScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.6});
}

// The card popup's scene supplies the row for the cards and the close button, since a card's own
// buttons only toggle its help. The controller gets the row as cardsContainer.
void BuildOfferCardScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "OfferCardScene");
    auto& controller = skeleton.root->AddComponent<OfferCardBaseScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.6});
    Object& cards = content::AddRect(*skeleton.canvas, "Cards", 0, 0, 960, 540);
    cards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    controller.cardsContainer = &cards;
    auto& close = content::AddBoxButton<ui::DefaultButton>(*skeleton.canvas, "CloseButton", 460,
                                                           280, 60, 60, {0.55, 0.2, 0.2, 1});
    content::AddCloseMark(close.GetObject());
    platform::engine::Ref<OfferCardBaseScene> self(&controller);
    BindClose(close, [self] {
        if (auto* popup = self.Get()) {
            popup->CloseScene();
        }
    });
}

// Ties the addresses to the builders. The scene addresses come from Feature's constants, the same
// ones it queues popups with, so registration and opening cannot drift apart. The labels are
// copied into both scene registrations; the templates take none.
void RegisterNativeOffersContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(std::string(Feature::OfferSceneAddress), skinLabels,
                                  &BuildOfferScene);
    BuiltInContent::RegisterScene(std::string(Feature::OfferCardSceneAddress), skinLabels,
                                  &BuildOfferCardScene);
    // The lambda fixes the slot count, because a registered builder receives only the root object.
    // The single and double templates are therefore one builder with 1 or 2 slots.
    platform::engine::TemplateRegistry::Register(
        std::string(SingleTemplateAddress), [](Object& root) { BuildBigOfferTemplate(root, 1); });
    platform::engine::TemplateRegistry::Register(
        std::string(DoubleTemplateAddress), [](Object& root) { BuildBigOfferTemplate(root, 2); });
    platform::engine::TemplateRegistry::Register(std::string(CardTemplateAddress),
                                                 &BuildCardTemplate);
}

}  // namespace features::shop::NativeOffers
