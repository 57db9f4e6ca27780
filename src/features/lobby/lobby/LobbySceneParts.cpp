/*
 * Builds the pieces the lobby scenes share by creating children under a parent the caller hands in
 * and placing their rects through anchors, pivots and sizes. The scroll view comes in layers: the
 * list builder calls AddScrollView, which stretches a masked viewport over the view and puts the
 * moving content inside it. The teaser row first lets the strip builders create their children,
 * then finds these by name to place them. No state is kept here between calls.
 */
#include "features/lobby/lobby/LobbySceneParts.h"

#include "content/SceneSkeleton.h"
#include "content/TopBarContent.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/featurebar/OpenFeatureBarButton.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/lobby/OriginalGameList.h"
#include "features/lobby/lobbyteasers/LobbyTeaserListContent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"
#include "ui/TopBar.h"

namespace features::lobby::lobbyscene {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

Object& Stretched(const char* name, Object& parent) {
    Object& object = Object::Create(name, &parent);
    EnsureRect(object).StretchToParent();
    return object;
}

Object& Bar(const char* name, Object& parent, bool top, double height, Color color) {
    Object& bar = Object::Create(name, &parent);
    // The same y serves as pivot and as both anchors, so the bar grows inward from its edge: with
    // top set, y is 1 and a height of 110 extends downward.
    const double y = top ? 1 : 0;
    auto& rect = EnsureRect(bar);
    rect.SetPivot({0.5, y});
    rect.SetPlacement({0, y}, {1, y}, {0, 0}, {0, height});
    bar.AddComponent<platform::ui::Image>().SetColor(color);
    return bar;
}

Object& AddButtonObject(Object& parent, const char* name, platform::engine::Vector2 anchor,
                        platform::engine::Vector2 position, const char* slug, Color color) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    // Both anchors are one point, so the size is absolute and does not follow the parent's.
    rect.SetPlacement(anchor, anchor, position, {220, 80});
    object.AddComponent<platform::ui::Image>().SetColor(color);
    auto& label = content::AddLabel(object, "Text", 0, 200, 28);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    return object;
}

void AddTopBarLayout(Object& topBar) {
    auto& layout = content::BuildTopBar(topBar);
    // The home button ends at 40 + 220 = 260, which leaves a gap of 20 before the layout.
    EnsureRect(layout.GetObject())
        .SetInsetAndSizeFromParentEdge(platform::ui::RectEdge::Left, TopBarLayoutLeft,
                                       TopBarLayoutWidth);
}

ScrollView AddScrollView(Object& view) {
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    // The content must be a child of the viewport, because the mask clips only what lies beneath
    // it.
    Object& viewport = Stretched("Viewport", view);
    viewport.AddComponent<platform::ui::RectMask2D>();
    Object& content = Object::Create("ScrollContent", &viewport);
    scroll.SetViewport(&EnsureRect(viewport));
    scroll.SetContent(&EnsureRect(content));
    return {&scroll, &EnsureRect(viewport), &content};
}

void BuildTeaserRow(Object& row) {
    BuildRotationTeaserStrip(row);
    BuildLobbyTeaserStrip(row);
    // Positions refer to centres, hence the half width. A banner 600 wide would have its centre at
    // 340 and its right edge at 640; the strip, centred at 980, would start at 680.
    const double bannerX = 40 + BannerSize.x / 2;
    // Both strips must exist by now under exactly these names, as the lookups are dereferenced
    // directly.
    EnsureRect(*row.Find("TeaserRotation"))
        .SetPlacement({0, 0.5}, {0, 0.5}, {bannerX, 25}, BannerSize);
    EnsureRect(*row.Find("LobbyTeasers"))
        .SetPlacement({0, 0.5}, {0, 0.5}, {bannerX + BannerSize.x + 40, 0},
                      {BannerSize.x, StripHeight});
    // The feature bar opens from the row's right end.
    EnsureRect(BuildOpenFeatureBarButton(row).GetObject())
        .SetPlacement({1, 0.5}, {1, 0.5}, {-90, 0}, {100, 100});
}

OriginalGameList& BuildHorizontalList(Object& scrollObject) {
    auto& rect = EnsureRect(scrollObject);
    // The view loses the height of both bars and moves by half their difference. With a parent of
    // 1080 and bars of 110 and 310, it is 660 high and shifted up by 100, so it spans 310 to 970.
    rect.SetPlacement({0, 0}, {1, 1}, {0, (BottomBarHeight - TopBarHeight) / 2},
                      {0, -(TopBarHeight + BottomBarHeight)});
    const ScrollView view = AddScrollView(scrollObject);
    Object* content = view.content;
    auto& scroll = *view.scroll;
    scroll.SetVertical(false);
    auto& contentRect = EnsureRect(*content);
    // With the pivot on the left edge, content that gets wider extends to the right only and its
    // start stays in place.
    contentRect.SetPivot({0, 0.5});
    contentRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
    auto& layout = content->AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetPadding({.left = 40, .right = 40, .top = 0, .bottom = 0});
    // The width follows the children plus 80 of padding, and this gives the scroll view its range.
    content->AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);

    // Kept outside ScrollContent, so the layout group neither places it nor counts its width.
    Object& offscreen = Object::Create("Offscreen", &scrollObject);
    EnsureRect(offscreen);
    Object& listObject = Object::Create("GameList", content);
    // The object stays inactive until the references below are set, so that nothing the list does
    // on becoming active finds them missing.
    listObject.SetActive(false);
    auto& listRect = EnsureRect(listObject);
    listRect.SetPivot({0, 0.5});
    listRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
    auto& list = listObject.AddComponent<OriginalGameList>();
    list.offscreenContainer = &offscreen;
    list.scrollRect = &scroll;
    list.categoryPrefab = std::string(CategoryLabelAddress);
    list.categoryHolderPrefab = std::string(CategoryHolderAddress);
    list.expanderPrefab = std::string(CategoryExpanderAddress);
    list.roundGameIconPrefab = std::string(RoundGameIconAddress);
    list.rectGameIconPrefab = std::string(RectGameIconAddress);
    list.bigRudevavGameIconPrefab = std::string(BigRudevavGameIconAddress);
    listObject.SetActive(true);
    return list;
}

}  // namespace features::lobby::lobbyscene
