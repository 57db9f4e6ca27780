/*
 * Builds in code what the booster inventory shows: the templates for item, row and reward, the
 * overlay scene, the popup layers and the lobby bar's display. Each builder lays out objects, adds
 * the feature's components and fills their public pointers, so a pointer left out here is null
 * when the component uses it. FillRow, FillPurchaseLayer and AddBalancePanel hold the parts that
 * several views share. RegisterBoosterInventoryContent joins the builders to the addresses named
 * by the feature and its components. Positions are offsets between centres, with y pointing up,
 * unless a builder sets anchors and a pivot itself.
 */
#include "features/progression/boosterinventory/BoosterInventoryContent.h"

#include <functional>
#include <string_view>
#include <utility>

#include "content/BoxButton.h"
#include "content/LobbyBarButtons.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/progression/boosterinventory/BalancePanel.h"
#include "features/progression/boosterinventory/BoosterDisplay.h"
#include "features/progression/boosterinventory/BoosterIcon.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterInventoryScene.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/BoosterRewardView.h"
#include "features/progression/boosterinventory/BoosterSale.h"
#include "features/progression/boosterinventory/BoostersCategory.h"
#include "features/progression/boosterinventory/Bubble.h"
#include "features/progression/boosterinventory/BuyWithCurrencyLayer.h"
#include "features/progression/boosterinventory/BuyWithRealMoneyLayer.h"
#include "features/progression/boosterinventory/CategoriesController.h"
#include "features/progression/boosterinventory/FreeBoostersLayer.h"
#include "features/progression/boosterinventory/InfoLayer.h"
#include "features/progression/boosterinventory/MoreSpinsButton.h"
#include "features/progression/boosterinventory/OutOfCurrencyLayer.h"
#include "features/progression/boosterinventory/SpecialBoosterCategory.h"
#include "features/progression/boosterinventory/SpinCountDisplay.h"
#include "features/progression/boosterinventory/SplashScreenLayer.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/BuyButton.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/layout/ImageFX.h"
#include "ui/layout/ScrollRectNested.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

// ButtonColor goes on the buttons that lead on, such as buy and collect; CancelColor on those that
// back out.
constexpr Color ButtonColor{0.2, 0.55, 0.3, 1};
constexpr Color CancelColor{0.45, 0.2, 0.2, 1};
constexpr Color PanelColor{0.16, 0.12, 0.26, 1};

// Makes a label and puts a LocalizedText on the label's own object. That component is returned, so
// callers can keep it to change the text later, or go through GetObject to show and hide the whole
// label.
ui::LocalizedText& Localized(Object& parent, std::string name, double y, double width, double size,
                             std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Makes a box button of the given type, with a centred label when there is a slug. The label is 10
// narrower than the button, so a width of 260 gives it 250, 5 free on either side. A caller that
// wants a changing text, such as a price, adds its own label to the returned button.
template <class Button = ui::DefaultButton>
Button& AddButton(Object& parent, std::string name, double x, double y, double width, double height,
                  Color color, std::string slug) {
    auto& button =
        content::AddBoxButton<Button>(parent, std::move(name), x, y, width, height, color);
    if (!slug.empty()) {
        Localized(button.GetObject(), "Text", 0, width - 10, 24, std::move(slug));
    }
    return button;
}

// Binds a button's click to a member of the component that holds the scene.
template <class T>
void OnClick(ui::DefaultButton& button, T& target, void (T::*action)()) {
    // The subscription holds a Ref, not the target itself, so a click that comes after the target
    // is gone does nothing.
    const Ref<T> ref(target);
    button.Clicked.Subscribe([ref, action] {
        if (auto* live = ref.Get()) {
            (live->*action)();
        }
    });
}

foundation::SkinableImage& AddImage(Object& parent, std::string name, double x, double y,
                                    double width, double height, std::string address) {
    Object& object = content::AddRect(parent, std::move(name), x, y, width, height);
    auto& image = object.AddComponent<foundation::SkinableImage>();
    image.address = std::move(address);
    return image;
}

// An effect that plays only when the view asks for it.
ui::ImageFX& AddEffect(Object& object, ui::ImageFX::Effect effect) {
    auto& fx = object.AddComponent<ui::ImageFX>();
    fx.effect = effect;
    // Keeps the effect still when the object wakes; BoosterIcon, for one, starts it through Play.
    fx.tweenOnAwake = false;
    fx.loops = -1;
    fx.delay = 1.5f;
    return fx;
}

Bubble& AddBubble(Object& parent, double y) {
    Object& object = content::AddBox(parent, "Bubble", 0, y, 400, 120, {0.05, 0.05, 0.1, 0.9});
    object.AddComponent<platform::ui::CanvasGroup>();
    auto& bubble = object.AddComponent<Bubble>();
    // The label is 380 wide in a box of 400, which leaves 10 on either side for the text.
    bubble.descriptionTxt = &content::AddLabel(object, "Description", 0, 380, 20);
    return bubble;
}

// The wallet panel: a label and the amount, laid out side by side, sliding in from the right.
BalancePanel& AddBalancePanel(Object& window, double y, const char* labelSlug) {
    // Placed at SlideToX, the point where SlideIn ends, so the panel rests in the same spot
    // whether or not it has slid in.
    Object& panel =
        content::AddBox(window, "BalancePanel", BalancePanel::SlideToX, y, 380, 44, PanelColor);
    // Has to sit on the same object as BalancePanel: SetBalance looks for the group on its own
    // object and, without one, just writes the text with no new layout.
    auto& layout = panel.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    // With width and height control off, the group moves its children but leaves their sizes
    // alone. The label's 220, the spacing of 10 and the amount's 140 come to 370, which fits the
    // panel's 380.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    Localized(panel, "BalanceLabel", 0, 220, 20, labelSlug);
    auto& balance = panel.AddComponent<BalancePanel>();
    balance.text = &content::AddLabel(panel, "Balance", 0, 140, 26);
    return balance;
}

// --- Item: icon, spins, buy-now message, more-spins button, info button and bubble.
void BuildItem(Object& root) {
    // This size counts in the row: its layout group does not size its children, so each item takes
    // up 220 by 300 there.
    EnsureRect(root).SetSizeDelta({220, 300});
    auto& item = root.AddComponent<BoosterItemV2>();
    Object& holder = content::AddRect(root, "Holder", 0, 0, 220, 300);
    item.background = &AddImage(holder, "Background", 0, 0, 220, 300,
                                std::string(BoosterItemV2::NormalBackgroundAddress));
    item.bgCanvasGroup = &item.background->GetObject().AddComponent<platform::ui::CanvasGroup>();
    item.bgImageFx = &AddEffect(item.background->GetObject(), ui::ImageFX::Effect::Shine);
    // The icon goes inside this button, so it moves and hides with it.
    item.boosterBtn =
        &AddButton(holder, "BoosterButton", 0, 40, 200, 200, {0.3, 0.25, 0.45, 1}, "");
    Object& icon = content::AddRect(item.boosterBtn->GetObject(), "Icon", 0, 0, 160, 160);
    item.boosterIcon = &icon.AddComponent<BoosterIcon>();
    item.boosterIcon->icon = &icon.AddComponent<foundation::SkinableImage>();
    // Put on the icon's own object because BoosterIcon looks for its effect there. It is added
    // after BoosterIcon, which is why that class searches on first use and not in Awake.
    AddEffect(icon, ui::ImageFX::Effect::Glow);
    Object& spins = content::AddRect(holder, "SpinCount", 0, -75, 200, 40);
    item.spinCountDisplay = &spins.AddComponent<SpinCountDisplay>();
    // The amount and the "max" text lie on the same spot, each with its own canvas group, so one
    // can be faded out without the other.
    auto& amount = Localized(spins, "Amount", 0, 200, 22, "boosterinventoryv2.spins_left");
    item.spinCountDisplay->spinsAmountTxt = &amount;
    item.spinCountDisplay->amountCanvasGroup =
        &amount.GetObject().AddComponent<platform::ui::CanvasGroup>();
    auto& max = Localized(spins, "Max", 0, 200, 22, "boosterinventoryv2.max");
    item.spinCountDisplay->maxCg = &max.GetObject().AddComponent<platform::ui::CanvasGroup>();
    // Shares the place of the spin count at y -75, so the two are not meant to be seen together.
    // The object is kept rather than the text, as the item has to switch it on and off.
    item.buyNowMessage =
        &Localized(holder, "BuyNow", -75, 200, 22, "boosterinventoryv2.buy_now").GetObject();
    // Covers the same area as the booster button, 200 by 200 at y 40, so the particles surround
    // the icon.
    item.particles = &content::AddRect(holder, "Particles", 0, 40, 200, 200);
    // The chips, joker and store buttons below all fill this one 200 by 50 place, so they would
    // cover each other if more than one were shown.
    Object& more = content::AddRect(holder, "MoreSpins", 0, -120, 200, 50);
    item.moreBtn = &more.AddComponent<MoreSpinsButton>();
    item.moreBtn->chipsBtn = &AddButton(more, "ChipsButton", 0, 0, 200, 50, ButtonColor, "");
    item.moreBtn->chipsAmount =
        &content::AddLabel(item.moreBtn->chipsBtn->GetObject(), "Price", 0, 190, 22);
    item.moreBtn->jokerBtn = &AddButton(more, "JokerButton", 0, 0, 200, 50, ButtonColor, "");
    item.moreBtn->jokerAmount =
        &content::AddLabel(item.moreBtn->jokerBtn->GetObject(), "Price", 0, 190, 22);
    auto& store = AddButton<ui::BuyButton>(more, "StoreButton", 0, 0, 200, 50, ButtonColor, "");
    store.prizeLabel = &content::AddLabel(store.GetObject(), "Price", 0, 190, 22);
    // The store button only opens the real-money layer; that layer's own button buys.
    store.triggerPurchaseOnClick = false;
    item.moreBtn->realMoneyBtn = &store;
    // The button's right edge is at 85 + 20 = 105 and its top at 125 + 20 = 145, just inside the
    // item's half sizes of 110 and 150.
    item.infoBtn = &AddButton(holder, "InfoButton", 85, 125, 40, 40, {0.3, 0.3, 0.6, 1}, "");
    // At 400 the bubble is wider than the 220 item and reaches 90 past it on either side.
    item.infoBubble = &AddBubble(holder, 60);
}

// --- Row: title bar with an info button, a horizontal strip of items, the info bubble.
void FillRow(Object& root, BoostersCategory& row) {
    // The heights fit together: the header, 60 high at y 180, ends at the row's top edge, 210, and
    // starts at 150; the strip, 340 high at y -30, runs from -200 to 140. That leaves 10 between
    // them, so a change to one height means moving the others.
    EnsureRect(root).SetSizeDelta({1800, 420});
    Object& strip = content::AddRect(root, "Row", 0, -30, 1800, 340);
    row.header = &content::AddBox(root, "Header", 0, 180, 1800, 60, PanelColor);
    Object& titleBar = content::AddRect(*row.header, "TitleBar", 0, 0, 1200, 60);
    auto& titleLayout = titleBar.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Title bar children are centred at their own sizes, so the title keeps its width of 1200.
    titleLayout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    titleLayout.SetChildControlWidth(false);
    titleLayout.SetChildControlHeight(false);
    row.titleTxt = &content::AddLabel(titleBar, "Title", 0, 1200, 28);
    auto& info = AddButton(*row.header, "InfoButton", 860, 0, 50, 50, {0.3, 0.3, 0.6, 1}, "");
    // The click is bound to the base class's handler, so a special row, which is also filled here,
    // uses the same binding.
    OnClick(info, static_cast<BoostersCategory&>(row), &BoostersCategory::OnTapInfo);
    row.scroll = &strip.AddComponent<ui::ScrollRectNested>();
    // The strip moves sideways only; moving up and down belongs to the scroll view of the whole
    // list.
    row.scroll->SetVertical(false);
    Object& viewport = Object::Create("Viewport", &strip);
    EnsureRect(viewport).StretchToParent();
    // Cuts off items that have been scrolled outside the strip.
    viewport.AddComponent<platform::ui::RectMask2D>();
    row.scroll->SetViewport(&EnsureRect(viewport));
    Object& holder = Object::Create("Holder", &viewport);
    auto& holderRect = EnsureRect(holder);
    // With the pivot on the left edge, a holder that grows with its items spreads to the right and
    // the first item stays where it is.
    holderRect.SetPivot({0, 0.5});
    // Anchored to the viewport's left edge over its full height, so the size of 0 in y means
    // exactly as high as the viewport. The width of 1800 is a start value that the size fitter
    // below replaces.
    holderRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {1800, 0});
    auto& layout = holder.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Seven items take 7 x 220 + 6 x 20 = 1660 and fit the strip's 1800; eight take 1900, and the
    // row begins to scroll.
    layout.SetSpacing(20);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    // Items keep their spacing from the left, however few there are.
    layout.SetChildForceExpandWidth(false);
    // Ties the holder's width to what its items need; with a fixed width the scroll range would
    // not follow their number.
    holder.AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);
    row.scroll->SetContent(&holderRect);
    row.holder = &holder;
    row.bubble = &AddBubble(root, 120);
}

// The template for ordinary rows; the special row gets the same parts from FillRow but is built
// straight into the scene.
void BuildRow(Object& root) {
    FillRow(root, root.AddComponent<BoostersCategory>());
}

void BuildReward(Object& root) {
    // The icon, 160 high at y 30, reaches from -50 to 110, which leaves the lower part of the 240
    // for the spins text at -90.
    EnsureRect(root).SetSizeDelta({200, 240});
    auto& view = root.AddComponent<BoosterRewardView>();
    Object& icon = content::AddRect(root, "Icon", 0, 30, 160, 160);
    view.icon = &icon.AddComponent<foundation::SkinableImage>();
    view.spinsTxt = &Localized(root, "Spins", -90, 200, 22, "boosterinventoryv2.spins");
}

// --- The inventory overlay.
void BuildInventoryScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BoosterInventory");
    auto& controller = skeleton.root->AddComponent<BoosterInventoryScene>();
    // The jukebox sits on the scene's root object, next to the controller that holds it.
    controller.jukebox = &skeleton.root->AddComponent<ui::Jukebox>();
    Object& canvas = *skeleton.canvas;
    content::AddPanel(canvas, "Backdrop", {0.08, 0.06, 0.14, 1});
    // With a height of 120 at y 480 the header covers 420 to 540; the title, the info and close
    // buttons and the sale share that centre line.
    controller.header = &AddImage(canvas, "Header", 0, 480, 1920, 120,
                                  std::string(BoosterInventoryScene::HeaderAddress));
    Localized(canvas, "Title", 480, 900, 40, "boosterinventoryv2.title");
    content::AddCloseMark(
        content::AddBoxButton<ui::CloseButton>(canvas, "CloseButton", 900, 480, 80, 80, CancelColor)
            .GetObject());
    auto& info = AddButton(canvas, "InfoButton", 780, 480, 80, 80, {0.3, 0.3, 0.6, 1}, "");
    OnClick(info, controller, &BoosterInventoryScene::OnTapInfo);
    // The label and the remaining time are children of one object, so the sale can be shown or
    // hidden as a whole.
    Object& saleObject = content::AddRect(canvas, "Sale", -700, 480, 400, 60);
    controller.boosterSale = &saleObject.AddComponent<BoosterSale>();
    Localized(saleObject, "Label", 20, 400, 20, "boosterinventoryv2.sale_ends");
    controller.boosterSale->timeLeft = &content::AddLabel(saleObject, "TimeLeft", -15, 400, 24);

    // A height of 920 at y -60 covers -520 to 400, so the list ends 20 below the header.
    Object& list = content::AddRect(canvas, "Categories", 0, -60, 1840, 920);
    auto& categories = list.AddComponent<CategoriesController>();
    // On the list's root, so its alpha covers every row at once.
    categories.canvasGroup = &list.AddComponent<platform::ui::CanvasGroup>();
    controller.categoriesController = &categories;
    auto& scroll = list.AddComponent<platform::ui::ScrollRect>();
    // The list moves up and down only; each row handles its own sideways scrolling.
    scroll.SetHorizontal(false);
    Object& viewport = Object::Create("Viewport", &list);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& contentObject = Object::Create("Content", &viewport);
    auto& contentRect = EnsureRect(contentObject);
    // A pivot on the top edge makes the content grow downwards as rows are added, so the first row
    // stays at the top.
    contentRect.SetPivot({0.5, 1});
    // Stretched over the viewport's width and fixed to its top. The height of 920 equals the
    // list's and holds until the size fitter sets the real one.
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 920});
    auto& layout = contentObject.AddComponent<platform::ui::VerticalLayoutGroup>();
    // Rows keep their own height of 420: two with the spacing of 30 take 870, three take 1320,
    // more than the 920 in view.
    layout.SetSpacing(30);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    contentObject.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&contentRect);
    // The list's scroll view is handed to the controller, while every row carries a
    // ScrollRectNested inside it.
    categories.nestedScrollRect = &scroll;
    categories.content = &contentObject;
    // Created before anything else in the content, so the layout group puts it above the head
    // message and above rows that are added later.
    Object& special = Object::Create("SpecialCategory", &contentObject);
    auto& specialRow = special.AddComponent<SpecialBoosterCategory>();
    FillRow(special, specialRow);
    categories.specialCategory = &specialRow;
    categories.headMessage =
        &Localized(contentObject, "HeadMessage", 0, 1600, 24, "boosterinventoryv2.head_message")
             .GetObject();
    // A child of the canvas and not of the list, so the loader stays visible while the list's
    // canvas group is faded out.
    categories.loader =
        &Localized(canvas, "Loader", 0, 600, 30, "boosterinventoryv2.loading").GetObject();
}

// --- Popups
content::PopupFrame Popup(content::SceneSkeleton& skeleton, double height, std::string title) {
    // The title and close button are measured from the top edge, so they keep their distance at
    // any height: for 520 the top is at 260, the title at 210 and the button at 220.
    return content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, height},
         .title = content::PopupTitle{.slug = std::move(title), .y = height / 2 - 50, .width = 800},
         .close = content::PopupCloseButton{.position = {410, height / 2 - 40}}});
}

// Fills the parts that the chips, joker and real-money layers have in common, through their base
// class. The buy button is left to the caller, since its type differs between them.
void FillPurchaseLayer(Object& window, BoosterPurchaseLayer& layer) {
    Object& icon = content::AddRect(window, "Icon", -250, 40, 200, 200);
    // No image effect is added to this icon, unlike the one in BuildItem; BoosterIcon then plays
    // the scale animation alone.
    layer.boosterIcon = &icon.AddComponent<BoosterIcon>();
    layer.boosterIcon->icon = &icon.AddComponent<foundation::SkinableImage>();
    layer.boosterName = &content::AddLabel(window, "BoosterName", 140, 600, 30);
    layer.saleArrow = &content::AddBox(window, "SaleArrow", 100, 70, 40, 20, {0.85, 0.2, 0.3, 1});
    layer.oldSpinAmountTxt =
        &Localized(window, "OldSpins", 70, 400, 22, "boosterinventoryv2.spins_was");
    layer.spinsAmountTxt = &Localized(window, "Spins", 20, 400, 30, "boosterinventoryv2.spins");
    // With the centres at -170 and 170 and widths of 260, this button and the callers' buy button
    // leave a gap of 80 in the middle.
    layer.cancelBtn = &AddButton(window, "CancelButton", -170, -180, 260, 80, CancelColor,
                                 "boosterinventoryv2.cancel");
}

// One builder for both currencies: the layer type decides the behaviour, while the strings choose
// the scene's name, the title and the label of the wallet panel. Any type used here needs the
// members of BoosterPurchaseLayer plus balance, buyBtn, priceAmount and buyNowTxt.
template <class Layer>
void BuildCurrencyLayer(platform::engine::Scene& scene, const char* name, const char* title,
                        const char* balanceSlug) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, name);
    auto& layer = skeleton.root->AddComponent<Layer>();
    Object& window = *Popup(skeleton, 520, title).window;
    FillPurchaseLayer(window, layer);
    layer.balance = &AddBalancePanel(window, -85, balanceSlug);
    auto& buy = AddButton(window, "BuyButton", 170, -180, 260, 80, ButtonColor, "");
    layer.buyBtn = &buy;
    // Centres the price on the button. A group on the price's parent is what
    // BalancePanel::RelayoutNextFrame needs to lay out a changed text again.
    auto& priceLayout = buy.GetObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
    priceLayout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    priceLayout.SetChildControlWidth(false);
    priceLayout.SetChildControlHeight(false);
    layer.priceAmount = &content::AddLabel(buy.GetObject(), "Price", 0, 250, 26);
    layer.buyNowTxt = &Localized(window, "BuyNow", -130, 700, 22, "boosterinventoryv2.buy_now_for");
}

void BuildRealMoneyLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuyWithRealMoney");
    auto& layer = skeleton.root->AddComponent<BuyWithRealMoneyLayer>();
    Object& window = *Popup(skeleton, 520, "boosterinventoryv2.buy_title").window;
    FillPurchaseLayer(window, layer);
    // Here triggerPurchaseOnClick keeps its default, unlike on the item's store button, because
    // this is the button that buys.
    auto& buy = AddButton<ui::BuyButton>(window, "BuyButton", 170, -180, 260, 80, ButtonColor, "");
    buy.prizeLabel = &content::AddLabel(buy.GetObject(), "Price", 0, 250, 26);
    layer.buyBtn = &buy;
}

// One builder for both "not enough" popups. The section completes the description's slug, so
// "chips" gives boosterinventoryv2.no_chips; it has to match the translation's key and not the
// scene's name.
template <class Layer>
void BuildOutOfCurrencyLayer(platform::engine::Scene& scene, const char* name, const char* section,
                             const char* title, const char* balanceSlug) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, name);
    auto& layer = skeleton.root->AddComponent<Layer>();
    Object& window = *Popup(skeleton, 420, title).window;
    Localized(window, "Description", 60, 800, 24, std::string("boosterinventoryv2.no_") + section);
    layer.balance = &AddBalancePanel(window, -10, balanceSlug);
    layer.cancelBtn = &AddButton(window, "CancelButton", -170, -130, 260, 80, CancelColor,
                                 "boosterinventoryv2.cancel");
    layer.toShopBtn = &AddButton(window, "ShopButton", 170, -130, 260, 80, ButtonColor,
                                 "boosterinventoryv2.to_shop");
}

void BuildFreeBoostersLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FreeBoostersLayer");
    auto& layer = skeleton.root->AddComponent<FreeBoostersLayer>();
    Object& window = *Popup(skeleton, 560, "boosterinventoryv2.free_title").window;
    // On the window itself, so one alpha fades the title, the rewards and the button together.
    layer.group = &window.AddComponent<platform::ui::CanvasGroup>();
    Object& holder = content::AddRect(window, "Rewards", 0, 20, 800, 260);
    // Centres however many rewards are added: three of 200 with two gaps of 20 take 640 of the
    // 800.
    auto& layout = holder.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    // Left empty here; the rewards come from the template registered under
    // FreeBoostersLayer::RewardTemplateAddress.
    layer.rewardsHolder = &holder;
    auto& collect = AddButton(window, "CollectButton", 0, -200, 300, 80, ButtonColor,
                              "boosterinventoryv2.collect");
    OnClick(collect, layer, &FreeBoostersLayer::OnTapCollect);
}

void BuildSplashLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SplashScreenLayer");
    auto& layer = skeleton.root->AddComponent<SplashScreenLayer>();
    Object& window = *Popup(skeleton, 480, "boosterinventoryv2.splash_title").window;
    Localized(window, "Description", 30, 800, 24, "boosterinventoryv2.splash_text");
    auto& go = AddButton(window, "LetsGoButton", 0, -160, 300, 80, ButtonColor,
                         "boosterinventoryv2.lets_go");
    // The handler belongs to the layer on the scene's root, so the button needs no component of
    // its own.
    OnClick(go, layer, &SplashScreenLayer::OnTapLetsGo);
}

void BuildInfoLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "InfoLayer");
    auto& layer = skeleton.root->AddComponent<InfoLayer>();
    Object& window = *Popup(skeleton, 560, "boosterinventoryv2.info_title").window;
    layer.header =
        &AddImage(window, "Header", 0, 180, 880, 100, std::string(InfoLayer::HeaderAddress));
    Localized(window, "Text", -30, 820, 22, "boosterinventoryv2.info_text");
}

}  // namespace

// Builds the display into a slot of the lobby bar. The booster view, the default icon and the sale
// view are siblings under one button: a tap on any of them opens the inventory, and each can be
// faded or hidden without the others.
BoosterDisplay& BuildBoosterDisplay(Object& slot) {
    auto& display = slot.AddComponent<BoosterDisplay>();
    auto& button = content::AddBoxButton<ui::DefaultButton>(slot, "Button", 0, 0, 100, 80,
                                                            {0.35, 0.25, 0.55, 1});
    OnClick(button, display, &BoosterDisplay::OnTap);
    Object& view = content::AddRect(button.GetObject(), "Display", 0, 0, 100, 80);
    // The icon and the amount are children of this group, so BoosterDisplay fades them as one when
    // the sale comes in.
    display.display = &view.AddComponent<platform::ui::CanvasGroup>();
    display.boosterIcon = &AddImage(view, "Icon", 0, 8, 60, 60, "");
    display.boosterAmount = &content::AddLabel(view, "Amount", -28, 100, 18);
    display.defaultIcon =
        &Localized(button.GetObject(), "DefaultIcon", 0, 100, 20, "boosterinventoryv2.boosters")
             .GetObject();
    Object& sale = content::AddRect(button.GetObject(), "SaleView", 0, 0, 100, 80);
    // Starts at the group's default alpha; BoosterDisplay sets it to 0 each time it is enabled.
    display.sale = &sale.AddComponent<platform::ui::CanvasGroup>();
    Localized(sale, "Text", 0, 100, 20, "boosterinventoryv2.sale");
    return display;
}

// Registers the lobby button, the three templates and the scenes, all content under the same skin
// labels. The addresses are constants of the classes that load them, so both sides change
// together.
void RegisterBoosterInventoryContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    content::RegisterLobbyBarButton("BoosterDisplay",
                                    [](Object& slot) { BuildBoosterDisplay(slot); });
    BuiltInContent::RegisterTemplate(std::string(BoostersCategory::ItemTemplateAddress), skinLabels,
                                     &BuildItem);
    BuiltInContent::RegisterTemplate(std::string(CategoriesController::RowTemplateAddress),
                                     skinLabels, &BuildRow);
    BuiltInContent::RegisterTemplate(std::string(FreeBoostersLayer::RewardTemplateAddress),
                                     skinLabels, &BuildReward);
    // Takes the labels by reference, which holds because the helper is used only inside this
    // function; each registration still gets its own address string and builder.
    const auto scene = [&](std::string_view address,
                           std::function<void(platform::engine::Scene&)> build) {
        BuiltInContent::RegisterScene(std::string(address), skinLabels, std::move(build));
    };
    scene(Feature::InventoryScenePath, &BuildInventoryScene);
    scene(Feature::SplashscreenLayerPath, &BuildSplashLayer);
    scene(Feature::FreeBoostersLayerPath, &BuildFreeBoostersLayer);
    scene(Feature::InfoLayerPath, &BuildInfoLayer);
    scene(Feature::BuyWithRealMoneyAddress, &BuildRealMoneyLayer);
    // A lambda supplies the layer type and the strings that a plain Scene& builder cannot carry.
    // It captures nothing, so it does not depend on this call's variables.
    scene(Feature::BuyWithChipsAddress, [](platform::engine::Scene& s) {
        BuildCurrencyLayer<BuyWithChipsLayer>(s, "BuyWithChips", "boosterinventoryv2.buy_title",
                                              "boosterinventoryv2.your_chips");
    });
    scene(Feature::BuyWithJokersAddress, [](platform::engine::Scene& s) {
        BuildCurrencyLayer<BuyWithJokerLayer>(s, "BuyWithJokers", "boosterinventoryv2.buy_title",
                                              "boosterinventoryv2.your_jokers");
    });
    scene(Feature::NoChipsAddress, [](platform::engine::Scene& s) {
        BuildOutOfCurrencyLayer<OutOfChipsLayer>(s, "NoChipsLayer", "chips",
                                                 "boosterinventoryv2.no_chips_title",
                                                 "boosterinventoryv2.your_chips");
    });
    // The section is the singular "joker", which gives the slug boosterinventoryv2.no_joker, in
    // line with the title's slug though not with the scene's name.
    scene(Feature::NoJokersAddress, [](platform::engine::Scene& s) {
        BuildOutOfCurrencyLayer<OutOfJokersLayer>(s, "NoJokersLayer", "joker",
                                                  "boosterinventoryv2.no_joker_title",
                                                  "boosterinventoryv2.your_jokers");
    });
}

}  // namespace features::progression::BoosterInventoryV2
