#include "features/shop/shopv2/ShopSceneContent.h"

#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopCardContent.h"
#include "features/shop/shopv2/ShopCategoryDivider.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/SmallTilesHolder.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;
using PackData = core::network::ShopInitDataResponse::PackData;
using CardSize = PackData::ShopCardSize;
using SubType = PackData::ShopSubType;

constexpr CardSize Sizes[] = {CardSize::Small, CardSize::Medium, CardSize::Big};
constexpr SubType SubTypes[] = {SubType::Spins,   SubType::Bonus,      SubType::Offer,
                                SubType::Regular, SubType::HighRoller, SubType::Subscription,
                                SubType::Emitter};

// The list's row places each element by its preferred size.
void Sized(Object& root, platform::engine::Vector2 size) {
    EnsureRect(root).SetSizeDelta(size);
    auto& element = root.AddComponent<platform::ui::LayoutElement>();
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
}

CardTemplate MakeTemplate(CardSize size, SubType subType, CardKind kind) {
    return {.size = size,
            .subType = subType,
            .kind = kind,
            .builder = [size, subType, kind](Object& root) {
                auto& card = BuildShopCard(root, size, kind);
                Sized(root, EnsureRect(root).SizeDelta());
                card.subType = subType;
            }};
}

ShopCategoryAssets CategoryAssets(ShopCategory category) {
    ShopCategoryAssets assets{.category = category, .cards = {}};
    for (const auto size : Sizes) {
        for (const auto subType : SubTypes) {
            PackData probe;
            probe.SubType = subType;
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
    Sized(root, {160, 300});
    auto& divider = root.AddComponent<ShopCategoryDivider>();
    auto& label = content::AddLabel(root, "Label", 0, 150, 26);
    divider.label = &label.GetObject().AddComponent<ui::LocalizedText>();
}

void BuildHolder(Object& root) {
    Sized(root, {200, 300});
    auto& column = root.AddComponent<platform::ui::VerticalLayoutGroup>();
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    root.AddComponent<SmallTilesHolder>();
}

}  // namespace

std::vector<ShopCategoryAssets> BuildShopAssets() {
    return {CategoryAssets(ShopCategory::HotDeals), CategoryAssets(ShopCategory::Chips),
            CategoryAssets(ShopCategory::Joker), CategoryAssets(ShopCategory::Spins)};
}

void BuildShopCardList(Object& window, ShopScene& scene) {
    Object& view = content::AddRect(window, "CardsScroll", 0, -110, 1700, 300);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetVertical(false);
    Object& viewport = content::AddRect(view, "Viewport", 0, 0, 1700, 300);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    Object& list = content::AddRect(viewport, "Content", 0, 0, 1700, 300);
    auto& row = list.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    list.AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetViewport(&EnsureRect(viewport));
    scroll.SetContent(&EnsureRect(list));
    scene.cardsScroll = &scroll;
    scene.cardsContent = &list;
    auto& loading = content::AddLabel(window, "Loader", -20, 400, 30);
    loading.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "shop.loading";
    scene.loader = &loading.GetObject();
    scene.shopAssets = BuildShopAssets();
    scene.dividerPrefab = &BuildDivider;
    scene.cardsHolderPrefab = &BuildHolder;
}

}  // namespace features::shop::ShopV2
