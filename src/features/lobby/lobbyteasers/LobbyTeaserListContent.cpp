/*
 * Registers the templates for the pagination dot and the banner loader, and assembles the lobby's
 * two teaser strips from code. Both strips start from the same masked horizontal scroll view,
 * whose content object then receives the teaser list component. The rotating strip adds a snapping
 * pager and a row of dots, and page changes flow from the pager into the list. Registration has to
 * come before anything loads the two addresses that the rotating list is given here.
 */
#include "features/lobby/lobbyteasers/LobbyTeaserListContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "core/feature/TeaserType.h"
#include "features/lobby/lobbyteasers/LobbyTeaserList.h"
#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/SwapButton.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr double DotSize = 18;
constexpr double DotsBelowBanner = 24;

// A dot shows the page; it takes no taps of its own.
void BuildPaginationDot(Object& root) {
    EnsureRect(root).SetSizeDelta({DotSize, DotSize});
    // Fully transparent: what the player sees of a dot comes from the two panels below, a faint
    // white one and a solid white one.
    root.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& dot = root.AddComponent<ui::SwapButton>();
    dot.interactable = false;
    dot.clickSound = false;
    dot.animate = false;
    dot.defaultSwap = &content::AddPanel(root, "Default", {1, 1, 1, 0.35});
    dot.activeSwap = &content::AddPanel(root, "Active", {1, 1, 1, 1});
}

void BuildRotationTeaserLoader(Object& root) {
    EnsureRect(root).SetSizeDelta(BannerSize);
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.18, 0.3, 1});
}

// A horizontal scroll view of the given size whose content, anchored left, grows with the
// row of its children.
platform::ui::ScrollRect& MakeRow(Object& view, platform::engine::Vector2 size, Object*& content) {
    // Hands the content object back through the reference parameter, because the callers add their
    // list component to it while the returned scroll view belongs to the parent.
    EnsureRect(view).SetSizeDelta(size);
    view.AddComponent<platform::ui::RectMask2D>();
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetVertical(false);
    content = &Object::Create("Content", &view);
    auto& rect = EnsureRect(*content);
    // Anchored to the left edge over the full height: with a zero size delta the content is as
    // tall as the view, and its width is left to the fitter below.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5});
    rect.SetSizeDelta({0, 0});
    auto& row = content->AddComponent<platform::ui::HorizontalLayoutGroup>();
    // With control and expansion off, the row only positions its children and each keeps the size
    // it was given.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // Takes the width from the row's preferred size, so the scroll range follows the number and
    // width of the children.
    content->AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    return scroll;
}

}  // namespace

void RegisterLobbyTeaserListContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied here and moved only in the second call; the other way round this
    // template could be registered without labels.
    BuiltInContent::RegisterTemplate(std::string(PaginationDotAddress), skinLabels,
                                     &BuildPaginationDot);
    BuiltInContent::RegisterTemplate(std::string(RotationTeaserLoaderAddress),
                                     std::move(skinLabels), &BuildRotationTeaserLoader);
}

RotationTeaserList& BuildRotationTeaserStrip(Object& parent) {
    Object& view = Object::Create("TeaserRotation", &parent);
    Object* content = nullptr;
    MakeRow(view, BannerSize, content);
    // The pager sits on the same object as the scroll view that MakeRow has just added.
    auto& pager = view.AddComponent<platform::ui::ScrollSnap>();

    Object& dots = Object::Create("Pagination", &view);
    auto& dotsRect = EnsureRect(dots);
    dotsRect.SetAnchors({0.5, 0}, {0.5, 0});
    dotsRect.SetAnchoredPosition({0, -DotsBelowBanner});
    dotsRect.SetSizeDelta({BannerSize.x, DotSize});
    auto& dotRow = dots.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Half a dot between neighbours: three dots take 3 * 18 + 2 * 9 = 72 units, centred in a row
    // as wide as the banner.
    dotRow.SetSpacing(DotSize / 2);
    dotRow.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    dotRow.SetChildControlWidth(false);
    dotRow.SetChildControlHeight(false);
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);

    auto& list = content->AddComponent<RotationTeaserList>();
    list.type = core::feature::TeaserType::Rotation;
    list.loaderPrefab = std::string(RotationTeaserLoaderAddress);
    list.paginationContainer = &dots;
    list.paginationPrefab = std::string(PaginationDotAddress);
    // The subscription belongs to the pager on the view, while the list sits on the content below
    // it. The Ref turns a page change into a no-op once the list is gone.
    const platform::engine::Ref<RotationTeaserList> banner(list);
    pager.PageChanged.Subscribe([banner](int page) {
        if (auto* rotation = banner.Get()) {
            rotation->SetPagination(page);
        }
    });
    return list;
}

LobbyTeaserList& BuildLobbyTeaserStrip(Object& parent) {
    Object& view = Object::Create("LobbyTeasers", &parent);
    Object* content = nullptr;
    auto& scroll = MakeRow(view, {BannerSize.x, StripHeight}, content);
    // No null check is needed: MakeRow adds this group to every content it creates.
    content->GetComponent<platform::ui::HorizontalLayoutGroup>()->SetSpacing(12);
    auto& list = content->AddComponent<LobbyTeaserList>();
    list.type = core::feature::TeaserType::Lobby;
    list.placeHeight = StripHeight;
    // The list reaches its layout group through this scroll view's content, so without it a
    // refresh would do nothing.
    list.scrollRect = &scroll;
    return list;
}

}  // namespace features::lobby
