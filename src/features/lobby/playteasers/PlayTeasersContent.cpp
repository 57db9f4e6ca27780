/*
 * Builds the play scene's teaser objects in code. Registration stores two builder functions under
 * their addresses, to be run when a template is instantiated. BuildTabTeaserList and
 * BuildGameTeaser create their objects directly and store those same addresses in the components,
 * so the templates must be registered before the components instantiate them.
 */
#include "features/lobby/playteasers/PlayTeasersContent.h"

#include <string>
#include <utility>

#include "content/SceneSkeleton.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/GameTeaserLoader.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/SwipeComponent.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

void BuildTabTeaserLoader(Object& root) {
    EnsureRect(root).SetSizeDelta({TabTeaserWidth, TabTeaserHeight});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.18, 0.3, 0.8});
}

void BuildGameTeaserLoader(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& loader = root.AddComponent<GameTeaserLoader>();
    // The group sits on the root, so its alpha fades the panel and labels together; GameTeaser
    // sets it to 0 at first and to 1 after the delay.
    loader.loaderCanvasGroup = &root.AddComponent<platform::ui::CanvasGroup>();

    Object& panel = Object::Create("Background", &root);
    auto& panelRect = EnsureRect(panel);
    panelRect.SetPivot({0, 0.5});
    // Anchored to the full height of the left edge, with the left-middle pivot, so the 480 width
    // extends to the right.
    panelRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {GameTeaserLoaderWidth, 0});
    panel.AddComponent<platform::ui::Image>().SetColor({0.1, 0.08, 0.18, 0.95});
    auto& swipe = panel.AddComponent<ui::SwipeComponent>();
    swipe.direction = ui::SwipeComponent::Direction::Left;
    loader.background = &swipe;

    // Leaves 20 on either side: 480 - 40 = 440.
    auto& percent = content::AddLabel(panel, "ProgressPercent", 30, GameTeaserLoaderWidth - 40, 32);
    loader.progressPercent = &percent;
    auto& text = content::AddLabel(panel, "ProgressText", -30, GameTeaserLoaderWidth - 40, 24);
    loader.progressText = &text;

    Object& viewport = Object::Create("LoadingViewport", &root);
    auto& area = EnsureRect(viewport);
    area.StretchToParent();
    // The page's area starts where the panel ends: in a parent 1920 wide it is 1440 wide.
    area.SetOffsetMin({GameTeaserLoaderWidth, 0});
    loader.loadingTransform = &viewport;
}

}  // namespace

void RegisterPlayTeasersContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The first call copies the labels because the second one moves them away; the order matters.
    BuiltInContent::RegisterTemplate(std::string(TabTeaserLoaderAddress), skinLabels,
                                     &BuildTabTeaserLoader);
    BuiltInContent::RegisterTemplate(std::string(GameTeaserLoaderAddress), std::move(skinLabels),
                                     &BuildGameTeaserLoader);
}

TabTeaserList& BuildTabTeaserList(Object& parent, core::feature::TeaserType kind) {
    // Any kind other than Tab goes to the right edge.
    const bool left = kind == core::feature::TeaserType::Tab;
    const std::string name = left ? "LeftTabTeasers" : "RightTabTeasers";
    // More tabs than the screen is tall scroll in their column.
    Object& view = Object::Create(name + "View", &parent);
    auto& viewRect = EnsureRect(view);
    const double edge = left ? 0 : 1;
    // Pivot and anchors share the edge value, so the column lies inside the screen on both sides:
    // 0 extends it to the right, 1 to the left.
    viewRect.SetPivot({edge, 0.5});
    viewRect.SetPlacement({edge, 0}, {edge, 1}, {0, 0}, {TabTeaserWidth, 0});
    view.AddComponent<platform::ui::RectMask2D>();
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(platform::ui::MovementType::Clamped);

    Object& column = Object::Create(name, &view);
    auto& rect = EnsureRect(column);
    // The top pivot makes the column grow downwards as tabs are added.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&rect);
    // Gives the column its height from its tabs, which is what the scroll range depends on: three
    // tabs of 120 with two gaps of 8 make 376.
    column.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    auto& stack = column.AddComponent<platform::ui::VerticalLayoutGroup>();
    stack.SetSpacing(8);
    stack.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // The group only positions the tabs. With control and expansion off, each keeps the size its
    // own template gave it.
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    auto& list = column.AddComponent<TabTeaserList>();
    list.type = kind;
    // Just the address is kept here; it must match the one registered for the placeholder.
    list.loaderPrefab = std::string(TabTeaserLoaderAddress);
    return list;
}

GameTeaser& BuildGameTeaser(Object& parent) {
    Object& object = Object::Create("GameTeaser", &parent);
    EnsureRect(object).StretchToParent();
    auto& slot = object.AddComponent<GameTeaser>();
    slot.gameViewTeaserLoader = std::string(GameTeaserLoaderAddress);
    return slot;
}

}  // namespace features::lobby
