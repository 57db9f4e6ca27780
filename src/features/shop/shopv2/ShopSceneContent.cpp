/*
 * Builds the shop window's card list, side menu and sale banner out of objects and components in
 * code, along with the card templates for four categories. The three functions that take a window
 * add their objects below it and store references in the ShopScene they are given, and the scene
 * works through those references afterwards. Cards, dividers and small-card holders are not
 * created here: the scene receives builder functions for them, each of which fills an empty root
 * object. A builder also records the element's size on that root, so the list's row can lay it
 * out.
 */
#include "features/shop/shopv2/ShopSceneContent.h"

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/SaleInfo.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCardContent.h"
#include "features/shop/shopv2/ShopCategoryDivider.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopSideMenu.h"
#include "features/shop/shopv2/ShopSideMenuButton.h"
#include "features/shop/shopv2/SmallTilesHolder.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;
using PackData = core::network::ShopInitDataResponse::PackData;
using CardSize = PackData::ShopCardSize;
using SubType = PackData::ShopSubType;

// The outer loop of CategoryAssets runs over this array and the inner one over SubTypes, so
// templates come out grouped by size, in the order written here. A size or sub-type absent from
// these arrays gets no template in any category.
constexpr CardSize Sizes[] = {CardSize::Small, CardSize::Medium, CardSize::Big};
constexpr SubType SubTypes[] = {SubType::Spins,   SubType::Bonus,      SubType::Offer,
                                SubType::Regular, SubType::HighRoller, SubType::Subscription,
                                SubType::Emitter};

// The list's row places each element by its preferred size.
void Sized(Object& root, platform::engine::Vector2 size) {
    // Rect and layout element get the same numbers, so the element takes the same room whichever
    // of the two a layout reads.
    EnsureRect(root).SetSizeDelta(size);
    auto& element = root.AddComponent<platform::ui::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
}

// The template pairs its keys (size, sub-type, kind) with a builder for a matching card. The
// builder captures the three by value because it runs long after this call has returned.
CardTemplate MakeTemplate(CardSize size, SubType subType, CardKind kind) {
    return {.size = size,
            .subType = subType,
            .kind = kind,
            .builder = [size, subType, kind](Object& root) {
                auto& card = BuildShopCard(root, size, kind);
                // Read back after BuildShopCard, so that the size the card has by then also
                // becomes its preferred size. Calling Sized first would record whatever the bare
                // root had.
                Sized(root, EnsureRect(root).SizeDelta());
                card.subType = subType;
            }};
}

// Tries the 3 x 7 = 21 pairs of size and sub-type. A pair yields one template, two for offers
// outside Spins, or none when ChooseCardKind returns no kind. Outside Spins the result therefore
// holds at most 18 + 3 x 2 = 24 templates, and for Spins at most 21.
ShopCategoryAssets CategoryAssets(ShopCategory category) {
    ShopCategoryAssets assets{.category = category, .cards = {}};
    for (const auto size : Sizes) {
        for (const auto subType : SubTypes) {
            // The probe carries just a sub-type and leaves the other fields at their defaults, so
            // the kind found here depends on sub-type and category, not on the size or on a real
            // pack's content.
            PackData probe;
            probe.SubType = subType;
            // Both templates share size and sub-type, so a lookup has to compare the kind as well
            // to tell them apart. In Spins an offer takes the ChooseCardKind branch like the other
            // sub-types.
            if (subType == SubType::Offer && category != ShopCategory::Spins) {
                assets.cards.push_back(MakeTemplate(size, subType, CardKind::Offer));
                assets.cards.push_back(MakeTemplate(size, subType, CardKind::NativeOffer));
            } else if (const auto kind = ChooseCardKind(probe, category)) {
                assets.cards.push_back(MakeTemplate(size, subType, *kind));
            }
        }
    }
    return assets;
}

void BuildDivider(Object& root) {
    // The height of 300 equals that of the card list's viewport; the holder below uses the same
    // height.
    Sized(root, {160, 300});
    auto& divider = root.AddComponent<ShopCategoryDivider>();
    auto& label = content::AddLabel(root, "Label", 0, 150, 26);
    divider.label = &label.GetObject().AddComponent<ui::LocalizedText>();
}

void BuildHolder(Object& root) {
    Sized(root, {200, 300});
    auto& column = root.AddComponent<platform::ui::VerticalLayoutGroup>();
    // With control and expansion off, the column positions its children but leaves their sizes
    // alone, so small cards keep the size their own builder gave them.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    root.AddComponent<SmallTilesHolder>();
}

struct MenuEntry {
    ShopCategory category;
    const char* name;
    const char* slug;
};

// The order here is the order of the buttons from left to right. ShopSideMenu::Button returns the
// first button of a category, so a second entry for the same category would not be found by it.
constexpr MenuEntry MenuEntries[] = {
    {ShopCategory::HotDeals, "HotDealsButton", "shop.side_nav_button_title_hotdeals"},
    {ShopCategory::Chips, "ChipsButton", "shop.side_nav_button_title_chips"},
    {ShopCategory::Joker, "JokersButton", "shop.side_nav_button_title_rudevav_joker"},
    {ShopCategory::Spins, "SpinsButton", "shop.side_nav_button_title_free_spins"},
};

constexpr platform::engine::Color MenuColor{0.3, 0.22, 0.5, 1};
constexpr platform::engine::Color SelectedColor{0.55, 0.4, 0.85, 1};
constexpr platform::engine::Color SaleColor{0.85, 0.2, 0.35, 1};

// Creates the button's objects and hands them to ShopSideMenuButton. The sale badge and timer are
// created active; ShopSideMenuButton::Initialize hides them and sets the selected background's
// alpha to 0, so the button looks right only after that call.
ShopSideMenuButton& BuildMenuButton(Object& parent, const MenuEntry& entry, double x) {
    auto& hit =
        content::AddBoxButton<ui::DefaultButton>(parent, entry.name, x, 0, 220, 60, MenuColor);
    Object& object = hit.GetObject();
    auto& button = object.AddComponent<ShopSideMenuButton>();
    button.targetCategory = entry.category;
    button.hitArea = &hit;
    Object& active = content::AddBox(object, "ActiveBg", 0, 0, 220, 60, SelectedColor);
    button.activeBg = &active.AddComponent<platform::ui::CanvasGroup>();
    auto& label = content::AddLabel(object, "Label", 0, 200, 22);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = entry.slug;
    // With positions taken as centres, the badge spans x 50 to 110 and so ends at the button's
    // right edge, while its top at 52 rises above the button's own top at 30.
    Object& badge = content::AddBox(object, "SaleBadge", 80, 38, 60, 28, SaleColor);
    button.bonusLabel = &content::AddLabel(badge, "Label", 0, 60, 18);
    button.bonusBadge = &badge;
    // Centred at -42 with a height of 24, the timer reaches from -54 to -30 and hangs directly
    // below the 60 high button.
    Object& timer = content::AddRect(object, "Timer", 0, -42, 220, 24);
    button.remainingTimeTxt = &content::AddLabel(timer, "Time", 0, 220, 16);
    button.timer = &timer;
    return button;
}

// A plain Button without ShopSideMenuButton, so it takes no part in category selection.
// ShopSideMenu::Initialize decides whether it shows and connects its click.
platform::ui::Button& AddVoucherButton(Object& parent, double x) {
    Object& object = content::AddBox(parent, "VoucherButton", x, 0, 220, 60, MenuColor);
    auto& button = object.AddComponent<platform::ui::Button>();
    auto& label = content::AddLabel(object, "Text", 0, 200, 22);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "shop.voucher";
    return button;
}

}  // namespace

void BuildShopSideMenu(Object& window, ShopScene& scene) {
    Object& row = content::AddRect(window, "SideMenu", 0, 80, 1700, 60);
    auto& menu = row.AddComponent<ShopSideMenu>();
    // A step of 240 leaves 20 between buttons 220 wide: the four entries land at -720, -480, -240
    // and 0. The voucher button at 720 mirrors the first one; a sixth category would reach 480,
    // and a seventh would collide with the voucher button.
    double x = -720;
    for (const auto& entry : MenuEntries) {
        menu.buttons.emplace_back(&BuildMenuButton(row, entry, x));
        x += 240;
    }
    menu.voucherBtn = &AddVoucherButton(row, 720);
    scene.sideMenu = &menu;
}

void BuildSaleInfo(Object& window, ShopScene& scene) {
    Object& banner = content::AddBox(window, "SaleInfo", -560, -340, 420, 70, SaleColor);
    auto& info = banner.AddComponent<SaleInfo>();
    info.multiplier = &content::AddLabel(banner, "Multiplier", 10, 200, 28);
    auto& time = content::AddLabel(banner, "RemainingTime", -20, 400, 18);
    auto& localized = time.GetObject().AddComponent<ui::LocalizedText>();
    localized.translationSlug = "shop.sale_ends_in";
    info.remainingTime = &localized;
    // The two icons occupy the same 44 by 44 place, so they overlap whenever both are active.
    info.chipsIcon = &content::AddBox(banner, "ChipsIcon", -170, 0, 44, 44, {0.95, 0.8, 0.2, 1});
    info.jokerIcon = &content::AddBox(banner, "JokerIcon", -170, 0, 44, 44, {0.6, 0.3, 0.9, 1});
    // The banner slides up by 100, from y -440 to its resting place at -340, and outAnim runs the
    // same way back. The resting place is repeated in AddBox, inAnim.target and outAnim.start;
    // change all of them together or the banner will jump.
    info.inAnim = {.start = {-560, -440},
                   .target = {-560, -340},
                   .speed = 0.3,
                   .ease = platform::tween::Ease::OutQuad};
    info.outAnim = {.start = {-560, -340},
                    .target = {-560, -440},
                    .speed = 0.3,
                    .ease = platform::tween::Ease::InQuad};
    scene.saleInfo = &info;
}

std::vector<ShopCategoryAssets> BuildShopAssets() {
    return {CategoryAssets(ShopCategory::HotDeals), CategoryAssets(ShopCategory::Chips),
            CategoryAssets(ShopCategory::Joker), CategoryAssets(ShopCategory::Spins)};
}

void BuildShopCardList(Object& window, ShopScene& scene) {
    Object& view = content::AddRect(window, "CardsScroll", 0, -110, 1700, 300);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    // Leaves horizontal scrolling as the one direction.
    scroll.SetVertical(false);
    Object& viewport = content::AddRect(view, "Viewport", 0, 0, 1700, 300);
    EnsureRect(viewport).StretchToParent();
    // Clips cards that lie outside the viewport, since the content may grow far wider than it.
    viewport.AddComponent<platform::ui::RectMask2D>();
    Object& list = content::AddRect(viewport, "Content", 0, 0, 1700, 300);
    auto& row = list.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // Widens the content to fit its elements, which gives the scroll rect its range; the initial
    // 1700 is just a starting value. A divider and a holder, for example, need 160 + 10 + 200 =
    // 370.
    list.AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetViewport(&EnsureRect(viewport));
    scroll.SetContent(&EnsureRect(list));
    scene.cardsScroll = &scroll;
    scene.cardsContent = &list;
    // The loader is a child of the window, not of the content, so it neither scrolls nor counts as
    // an element of the row.
    auto& loading = content::AddLabel(window, "Loader", -20, 400, 30);
    loading.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "shop.loading";
    scene.loader = &loading.GetObject();
    scene.shopAssets = BuildShopAssets();
    scene.dividerPrefab = &BuildDivider;
    scene.cardsHolderPrefab = &BuildHolder;
}

}  // namespace features::shop::ShopV2
