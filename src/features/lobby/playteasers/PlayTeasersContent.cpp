#include "features/lobby/playteasers/PlayTeasersContent.h"

#include <utility>

#include "content/SceneSkeleton.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/GameTeaserLoader.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/SwipeComponent.h"

namespace features::lobby {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

void BuildTabTeaserLoader(Object& root) {
    EnsureRect(root).SetSizeDelta({TabWidth, TabHeight});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.18, 0.3, 0.8});
}

void BuildGameTeaserLoader(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& loader = root.AddComponent<GameTeaserLoader>();
    loader.loaderCanvasGroup = &root.AddComponent<platform::ui::CanvasGroup>();

    Object& panel = Object::Create("Background", &root);
    auto& panelRect = EnsureRect(panel);
    panelRect.SetPivot({0, 0.5});
    panelRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {LoaderWidth, 0});
    panel.AddComponent<platform::ui::Image>().SetColor({0.1, 0.08, 0.18, 0.95});
    auto& swipe = panel.AddComponent<ui::SwipeComponent>();
    swipe.direction = ui::SwipeComponent::Direction::Left;
    loader.background = &swipe;

    auto& percent = content::AddLabel(panel, "ProgressPercent", 30, LoaderWidth - 40, 32);
    loader.progressPercent = &percent;
    auto& text = content::AddLabel(panel, "ProgressText", -30, LoaderWidth - 40, 24);
    loader.progressText = &text;

    Object& viewport = Object::Create("LoadingViewport", &root);
    auto& area = EnsureRect(viewport);
    area.StretchToParent();
    area.SetOffsetMin({LoaderWidth, 0});
    loader.loadingTransform = &viewport;
}

}  // namespace

void RegisterPlayTeasersContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(std::string(TabTeaserLoaderAddress), skinLabels,
                                     &BuildTabTeaserLoader);
    BuiltInContent::RegisterTemplate(std::string(GameTeaserLoaderAddress), std::move(skinLabels),
                                     &BuildGameTeaserLoader);
}

TabTeaserList& BuildTabTeaserList(Object& parent, core::feature::TeaserType kind) {
    const bool left = kind == core::feature::TeaserType::Tab;
    Object& column = Object::Create(left ? "LeftTabTeasers" : "RightTabTeasers", &parent);
    auto& rect = EnsureRect(column);
    const double edge = left ? 0 : 1;
    rect.SetPivot({edge, 0.5});
    rect.SetPlacement({edge, 0}, {edge, 1}, {0, 0}, {TabWidth, 0});
    auto& stack = column.AddComponent<platform::ui::VerticalLayoutGroup>();
    stack.SetSpacing(8);
    stack.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    stack.SetChildControlWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildForceExpandHeight(false);
    auto& list = column.AddComponent<TabTeaserList>();
    list.type = kind;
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
