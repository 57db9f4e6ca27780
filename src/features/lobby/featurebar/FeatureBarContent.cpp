/*
 * Builds the feature bar's objects in code and wires them to their controllers.
 * RegisterFeatureBarContent registers the teaser loader and the scene builder; the scene builder
 * adds the controller to the root and lets BuildFeatureBarLayout fill a popup window, storing each
 * part in the controller as it is made. The other builders attach their pieces to a parent the
 * caller supplies and return the new component. The lists and slots refer to the loader by its
 * address, so that template has to be registered under the same constant.
 */
#include "features/lobby/featurebar/FeatureBarContent.h"

#include <functional>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/SceneHelper.h"
#include "features/lobby/featurebar/BottomBar.h"
#include "features/lobby/featurebar/CenterButton.h"
#include "features/lobby/featurebar/FeatureBarScene.h"
#include "features/lobby/featurebar/FeatureTeaserList.h"
#include "features/lobby/featurebar/OpenFeatureBarButton.h"
#include "features/lobby/featurebar/Separator.h"
#include "features/lobby/featurebar/TeaserSlot.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/teasers/TeaserList.h"

namespace features::lobby {

namespace {

using core::feature::TeaserType;
using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr double BigTeaserHeight = 220;
constexpr double SeparatorHeight = 6;
constexpr double WindowMargin = 40;
constexpr double HeaderHeight = 90;
constexpr Color WindowColor{0.1, 0.08, 0.2, 0.97};
constexpr Color ButtonColor{0.3, 0.22, 0.55, 1};
constexpr Color BadgeColor{0.9, 0.15, 0.2, 1};

// A small round badge over the upper right corner of its parent (2 beyond each edge), off
// until news light it.
Object& Badge(Object& parent, const char* name) {
    Object& badge =
        content::AddBox(parent, name, -2, -2, 28, 28, BadgeColor, content::BoxAnchor::TopRight);
    // Keeps a layout group on the parent from placing the badge as one of its cells.
    badge.AddComponent<platform::ui::LayoutElement>().SetIgnoreLayout(true);
    badge.SetActive(false);
    return badge;
}

// Turns a member function into a click callback that looks its target up through a Ref at each
// call, so a click arriving after the target is gone does nothing instead of reaching a dead
// object.
template <class Target>
std::function<void()> Bound(Target& target, void (Target::*operation)()) {
    const platform::engine::Ref<Target> owner(target);
    return [owner, operation] {
        if (auto* live = owner.Get()) {
            (live->*operation)();
        }
    };
}

ui::DefaultButton& SortButton(Object& window, const char* name, const char* slug, double x) {
    Object& object = content::AddPanel(window, name, ButtonColor);
    auto& rect = EnsureRect(object);
    rect.SetPivot({0, 1});
    // Measured from the window's upper left corner: 20 down and 56 high ends at 76, inside the 90
    // units kept for the header.
    rect.SetPlacement({0, 1}, {0, 1}, {x, -20}, {220, 56});
    auto& label = content::AddLabel(object, "Text", 0, 200, 22);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    return object.AddComponent<ui::DefaultButton>();
}

// The phone and the tablet list both fill the same area, so they lie on top of each other and both
// start switched off.
ui::TeaserList& BigList(Object& area, const char* name) {
    Object& object = Object::Create(name, &area);
    EnsureRect(object).StretchToParent();
    auto& list = object.AddComponent<ui::TeaserList>();
    list.type = TeaserType::Big;
    list.loaderPrefab = std::string(FeatureTeaserLoaderAddress);
    // Several events can offer a big teaser at once: they share the area side by side.
    object.AddComponent<platform::ui::HorizontalLayoutGroup>().SetSpacing(WindowMargin);
    object.SetActive(false);
    return list;
}

// A container of one layout: its separator first, then (when the layout holds) the grid.
Object& LineContainer(Object& window, const char* name, const char* separatorName, double top,
                      Object*& separator) {
    Object& container = Object::Create(name, &window);
    // Insets the container by the margin on the left, right and bottom, and by the given distance
    // at the top, so its size follows the window.
    auto& rect = EnsureRect(container);
    rect.StretchToParent();
    rect.SetOffsetMin({WindowMargin, WindowMargin});
    rect.SetOffsetMax({-WindowMargin, -top});
    // Handed back through the reference parameter because the return value is the container; the
    // caller needs both.
    separator = &content::AddPanel(container, separatorName, {1, 1, 1, 0.3});
    auto& line = EnsureRect(*separator);
    line.SetPivot({0.5, 1});
    // Anchored to both upper corners with a width offset of 0, so the line spans the container's
    // full width along its top edge.
    line.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, SeparatorHeight});
    separator->AddComponent<Separator>();
    return container;
}

// A plain coloured square of one cell's size, matching the grid's cells and the default size of a
// teaser slot.
void BuildTeaserLoader(Object& root) {
    EnsureRect(root).SetSizeDelta({FeatureCellSize, FeatureCellSize});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.18, 0.3, 0.8});
}

void FillFeatureBar(Object& window, FeatureBarScene& bar) {
    // The two buttons sit side by side: this one covers 20 to 240, and the next starts at 260,
    // leaving a gap of 20.
    SortButton(window, "SortDefaultButton", "featurebar.sort_default", 20)
        .Clicked.Subscribe(Bound(bar, &FeatureBarScene::SortByDefault));
    SortButton(window, "SortAlertButton", "featurebar.sort_alert", 260)
        .Clicked.Subscribe(Bound(bar, &FeatureBarScene::SortByNotification));

    Object& big = Object::Create("BigTeaser", &window);
    auto& bigRect = EnsureRect(big);
    bigRect.SetPivot({0.5, 1});
    // The width is relative to the window, so minus twice the margin leaves 40 free on each side:
    // a window 1000 wide gives an area of 920. Vertically it covers 90 to 310 below the window's
    // top.
    bigRect.SetPlacement({0, 1}, {1, 1}, {0, -HeaderHeight}, {-2 * WindowMargin, BigTeaserHeight});
    bar.bigTeaser = &big;
    bar.phoneBigTeaserList = &BigList(big, "PhoneBigTeasers").GetObject();
    bar.tabletBigTeaserList = &BigList(big, "TabletBigTeasers").GetObject();
    // Switched off as a whole, on top of the lists inside it: a big teaser needs both the area and
    // its list active to be seen.
    big.SetActive(false);

    Object* twoLine = nullptr;
    Object* threeLine = nullptr;
    // Starts at 90 + 220 = 310, right below the big teaser area. The three-line container starts
    // at 90 and so takes in that area's space as well; shown together, the two would overlap.
    bar.twoLineContainer = &LineContainer(window, "TwoLineContainer", "TwoLineSeparator",
                                          HeaderHeight + BigTeaserHeight, twoLine);
    bar.threeLineContainer =
        &LineContainer(window, "ThreeLineContainer", "ThreeLineSeparator", HeaderHeight, threeLine);
    bar.twoLineSeparator = twoLine;
    bar.threeLineSeparator = threeLine;

    // The scroll view starts out in the three-line container, so that container has to be assigned
    // before this line.
    Object& scroll = Object::Create("ScrollContent", bar.threeLineContainer.Get());
    auto& scrollRect = EnsureRect(scroll);
    scrollRect.StretchToParent();
    scroll.AddComponent<platform::ui::RectMask2D>();
    auto& view = scroll.AddComponent<platform::ui::ScrollRect>();
    view.SetVertical(false);
    Object& grid = Object::Create("FeatureTeasers", &scroll);
    auto& gridRect = EnsureRect(grid);
    // Pinned to the left edge over the full height with no width of its own; the size fitter below
    // supplies the width, and the content grows to the right from there.
    gridRect.SetAnchors({0, 0}, {0, 1});
    gridRect.SetPivot({0, 0.5});
    gridRect.SetSizeDelta({0, 0});
    auto& layout = grid.AddComponent<platform::ui::GridLayoutGroup>();
    layout.SetCellSize({FeatureCellSize, FeatureCellSize});
    layout.SetSpacing({12, 12});
    // Fills each column from top to bottom before starting the next. With three rows, the fourth
    // teaser opens the second column, 180 + 12 = 192 units to the right of the first.
    layout.SetStartAxis(platform::ui::GridAxis::Vertical);
    layout.SetConstraint(platform::ui::GridConstraint::FixedRowCount);
    layout.SetConstraintCount(FeatureBarScene::ThreeLineRows);
    // The width has to follow the number of columns, because the scroll view takes its horizontal
    // range from this rect.
    grid.AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);
    view.SetContent(&gridRect);
    auto& list = grid.AddComponent<FeatureTeaserList>();
    list.type = TeaserType::Feature;
    list.loaderPrefab = std::string(FeatureTeaserLoaderAddress);
    bar.teaserList = &list;
    bar.scrollContent = &scroll;
}

}  // namespace

// Puts the controller on the skeleton's root, outside the canvas, so the layout step can take any
// canvas and controller pair.
void BuildFeatureBarScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FeatureBarScene");
    BuildFeatureBarLayout(*skeleton.canvas, skeleton.root->AddComponent<FeatureBarScene>());
}

void BuildFeatureBarLayout(Object& canvas, FeatureBarScene& bar) {
    content::BuildPopup(
        canvas,
        {.margin = WindowMargin,
         .color = WindowColor,
         .close = content::PopupCloseButton{.position = {20, 20},
                                            .anchor = content::BoxAnchor::TopRight}},
        [&bar](Object& window) { FillFeatureBar(window, bar); });
}

BottomBar& BuildBottomBar(Object& parent) {
    Object& object = content::AddPanel(parent, "BottomBar", {0.08, 0.06, 0.14, 0.95});
    auto& rect = EnsureRect(object);
    rect.SetPivot({0.5, 0});
    // Stretches across the parent's bottom edge; with the pivot at the bottom, the height grows
    // upwards from it.
    rect.SetPlacement({0, 0}, {1, 0}, {0, 0}, {0, PlayBottomBarHeight});
    auto& bar = object.AddComponent<BottomBar>();

    BuildTeaserSlot(object, "BarTeaserSlot", TeaserType::Bar, std::string(BottomBarSlotName));
    // BuildTeaserSlot returns the slot component, so the object is found again by name; the name
    // must stay equal to the one passed just above. The placement replaces the slot's square
    // default with a strip 300 wide and 10 lower than the bar.
    auto& slotRect = EnsureRect(*object.Find("BarTeaserSlot"));
    slotRect.SetPivot({0, 0.5});
    slotRect.SetPlacement({0, 0}, {0, 1}, {20, 0}, {300, -10});

    // In the middle of the bar, whole above the screen's bottom edge.
    Object& center = Object::Create("Center", &object);
    EnsureRect(center).SetPlacement({0.5, 0.5}, {0.5, 0.5}, {0, 0},
                                    {220, PlayBottomBarHeight - 14});
    center.AddComponent<platform::ui::Image>().SetColor(ButtonColor);
    auto& label = content::AddLabel(center, "Text", 0, 200, 22);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "featurebar.open";
    center.AddComponent<ui::DefaultButton>().Clicked.Subscribe(Bound(bar, &BottomBar::OnTapCenter));
    center.AddComponent<CenterButton>().badge = &Badge(center, "Badge");

    // Both parts get the same place at the right end, 420 wide and 20 from the edge, so exactly
    // one should be active at a time. The lookups below use these names and must change with them.
    for (const char* name : {"RightDefault", "RightRudevav"}) {
        Object& part = Object::Create(name, &object);
        auto& partRect = EnsureRect(part);
        partRect.SetPivot({1, 0.5});
        partRect.SetPlacement({1, 0}, {1, 1}, {-20, 0}, {420, -10});
    }
    bar.rightContentDefault = object.Find("RightDefault");
    bar.rightContentRudevav = object.Find("RightRudevav");
    // Starts in the default mode, which agrees with the bar's initial mode flag until the first
    // UpdateRudevavDisplay.
    bar.rightContentRudevav->SetActive(false);
    return bar;
}

OpenFeatureBarButton& BuildOpenFeatureBarButton(Object& parent) {
    Object& object = content::AddBox(parent, "OpenFeatureBarButton", 0, 0, 100, 100, ButtonColor);
    auto& label = content::AddLabel(object, "Text", 0, 96, 18);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = "featurebar.open";
    auto& button = object.AddComponent<OpenFeatureBarButton>();
    // The badge starts inactive; the button component holds it so that it can be switched on
    // later.
    button.notification = &Badge(object, "Notification");
    return button;
}

// Builds a slot one cell in size, which a caller may place anew afterwards, as BuildBottomBar
// does. The component is fully set up before it is returned.
TeaserSlot& BuildTeaserSlot(Object& parent, std::string name, TeaserType kind,
                            std::string priorityBarTeaserSelect) {
    Object& object = Object::Create(std::move(name), &parent);
    EnsureRect(object).SetSizeDelta({FeatureCellSize, FeatureCellSize});
    object.AddComponent<platform::ui::LayoutElement>();
    auto& slot = object.AddComponent<TeaserSlot>();
    slot.teaserType = kind;
    slot.SetPriorityBarTeaserSelect(std::move(priorityBarTeaserSelect));
    slot.loaderPrefab = std::string(FeatureTeaserLoaderAddress);
    return slot;
}

void RegisterFeatureBarContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The labels are copied here and moved in the second registration; in the opposite order the
    // template would be registered with a moved-from list.
    BuiltInContent::RegisterTemplate(std::string(FeatureTeaserLoaderAddress), skinLabels,
                                     &BuildTeaserLoader);
    BuiltInContent::RegisterScene(
        content::RegistryAddress(core::scenes::SceneHelper::FeatureBarSceneAddress),
        std::move(skinLabels), &BuildFeatureBarScene);
}

}  // namespace features::lobby
