/*
 * Builds the achievements scene in code and registers it as built-in content. BuildScene makes the
 * skeleton and its controller, then FillScene adds the header, the filter chips, the five views
 * and finally the side bar, which needs pointers to the finished views. The small helpers create
 * an object, add its component and store pointers to the child widgets in that component's fields.
 * Cards, tiles and chips are not placed here: their builders are handed to the lists as function
 * pointers, to be run with a parent object.
 */
#include "features/profile/achievements/AchievementSceneContent.h"

#include <array>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/achievements/AchievementCard.h"
#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/AchievementRankView.h"
#include "features/profile/achievements/AchievementScene.h"
#include "features/profile/achievements/AchievementSideIcon.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AttentionMarkPrefab.h"
#include "features/profile/achievements/CategoryItem.h"
#include "features/profile/achievements/CategoryListView.h"
#include "features/profile/achievements/HeaderHandler.h"
#include "features/profile/achievements/MainView.h"
#include "features/profile/achievements/SideBarHandler.h"
#include "features/profile/achievements/SingleListView.h"
#include "features/profile/achievements/SubHeaderView.h"
#include "features/profile/achievements/TopBarFilterItem.h"
#include "features/profile/achievements/TopBarFilterList.h"
#include "features/profile/achievements/TwoLevelView.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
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
#include "ui/ProgressBar.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"
#include "ui/SwapButton.h"
#include "ui/layout/ImageFX.h"

namespace features::profile::Achievements {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr Color AchievementSceneContentPanel{0.1, 0.12, 0.2, 1};
constexpr Color Card{0.2, 0.24, 0.38, 1};
constexpr Color Tile{0.24, 0.2, 0.4, 1};
constexpr Color AchievementSceneContentGreen{0.2, 0.6, 0.3, 1};
constexpr Color AchievementSceneContentGrey{0.35, 0.35, 0.4, 1};
constexpr Color Red{0.85, 0.15, 0.15, 1};
// Size shared by the five views and the lists inside them. The sub-header and list positions are
// worked out from it, so a change here moves them together.
constexpr double ViewWidth = 1500;
constexpr double ViewHeight = 720;

// Puts the translating component on the label's own object and returns it, so the caller can keep
// a pointer. Callers pass an empty slug where the key is known only once there is data.
ui::LocalizedText& AchievementSceneContentLocalized(foundation::SkinableText& label,
                                                    std::string slug) {
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Connects a button to a member function of a component. The handler keeps a Ref instead of the
// plain reference, so a press after the owner has been destroyed finds null and does nothing. The
// method must be callable without arguments.
template <class Owner, class Method>
void AchievementSceneContentBind(ui::DefaultButton& button, Owner& owner, Method method) {
    const Ref<Owner> target(owner);
    button.Clicked.Subscribe([target, method] {
        if (auto* o = target.Get()) {
            (o->*method)();
        }
    });
}

// A button 56 high with a translated label that is 10 narrower than the button, which leaves a
// margin of 5 on either side.
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             const std::string& slug, Color color = AchievementSceneContentGreen) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 56, color);
    AchievementSceneContentLocalized(
        content::AddLabel(button.GetObject(), "Text", 0, width - 10, 22), slug);
    return button;
}

AttentionMarkPrefab& AddMark(Object& parent, double x, double y) {
    Object& object = content::AddRect(parent, "AttentionMark", x, y, 24, 24);
    auto& mark = object.AddComponent<AttentionMarkPrefab>();
    Object& dot = content::AddBox(object, "Dot", 0, 0, 24, 24, Red);
    mark.icon = &dot.AddComponent<foundation::SkinableImage>();
    // The mark starts hidden. Only the dot is switched off, so the object that carries the
    // AttentionMarkPrefab component itself stays active.
    dot.SetActive(false);
    return mark;
}

// The two ends of a scroll view that callers need: the scroll component, whose object carries the
// list component, and the content object, under which the items go. Both are plain pointers and
// own nothing.
struct Scroll {
    platform::ui::ScrollRect* scroll = nullptr;
    Object* content = nullptr;
};

// A vertical scroll view whose content is a grid of cells of that size.
Scroll AddScroll(Object& parent, std::string name, double x, double y, double width, double height,
                 platform::engine::Vector2 cell) {
    Object& root = content::AddRect(parent, std::move(name), x, y, width, height);
    auto& scroll = root.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(platform::ui::MovementType::Clamped);
    // The viewport is as large as the scroll view and clips the content, so rows scrolled out of
    // it do not draw over the neighbouring widgets.
    Object& viewport = content::AddRect(root, "Viewport", 0, 0, width, height);
    viewport.AddComponent<platform::ui::RectMask2D>();
    Object& contentObject = Object::Create("Content", &viewport);
    auto& contentRect = EnsureRect(contentObject);
    // Pivot and anchors tie the content to the viewport's top edge and stretch it across the
    // width. As rows are added it grows downwards and the first row stays at the top; with a
    // centred pivot it would grow both ways.
    contentRect.SetPivot({0.5, 1});
    contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    // Cell size and spacing decide how many columns fit. In a width of 1500, three cards of 460
    // with two gaps of 12 take 1404 and a fourth would need 1876; four tiles of 340 with three
    // gaps take 1396.
    auto& grid = contentObject.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize(cell);
    grid.SetSpacing({12, 12});
    // The placement above gives the content no height of its own. The fitter takes it from the
    // grid's preferred height, which is what gives the scroll view something to scroll.
    contentObject.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetViewport(&EnsureRect(viewport));
    scroll.SetContent(&contentRect);
    return {&scroll, &contentObject};
}

// Builds the bar along the top of a view: title, points, stages and a game button. Its centre is
// at 720 / 2 - 40 = 320, so with a height of 70 it covers 285 to 355, just above the lists, which
// end at 270.
SubHeaderView& AddSubHeader(Object& view, const std::string& titleSlug) {
    Object& object = content::AddBox(view, "SubHeader", 0, ViewHeight / 2 - 40, ViewWidth, 70,
                                     {0.15, 0.17, 0.28, 1});
    object.AddComponent<platform::ui::LayoutElement>().SetMinHeight(70);
    auto& header = object.AddComponent<SubHeaderView>();
    auto& title = content::AddLabel(object, "Title", 0, 700, 28);
    // The label is created without a horizontal offset, so it is moved to its place afterwards.
    // The same two steps recur for the other labels that sit off centre.
    EnsureRect(title.GetObject()).SetAnchoredPosition({-350, 0});
    header.headerTitle = &AchievementSceneContentLocalized(title, titleSlug);
    auto& points = content::AddLabel(object, "Points", 0, 260, 22);
    EnsureRect(points.GetObject()).SetAnchoredPosition({250, 12});
    header.achievementPointProgress = &points;
    auto& stages = content::AddLabel(object, "Stages", 0, 260, 22);
    EnsureRect(stages.GetObject()).SetAnchoredPosition({250, -14});
    header.achievementStageProgress = &stages;
    // The button is built by hand instead of through AddButton because its text is not a
    // translated one: the header gets the plain label and writes to it directly.
    auto& game = content::AddBoxButton<ui::DefaultButton>(object, "GameButton", 600, 0, 240, 56,
                                                          AchievementSceneContentGreen);
    header.gameButtonText = &content::AddLabel(game.GetObject(), "Text", 0, 230, 22);
    header.gameButton = &game;
    AchievementSceneContentBind(game, header, &SubHeaderView::OnPressGameButton);
    return header;
}

// A scrolling grid of achievement cards. At 620 high and centred on -40 it covers 270 down to
// -350, which keeps it clear of the sub-header.
AchievementListView& AddAchievementList(Object& view, std::string name) {
    Scroll scroll =
        AddScroll(view, std::move(name), 0, -40, ViewWidth, ViewHeight - 100, {460, 200});
    Object& root = scroll.scroll->GetObject();
    auto& list = root.AddComponent<AchievementListView>();
    // The card builder serves as the list's item template. Its cards are 460 by 200, the same as
    // the cell size passed above; change both together.
    list.achievementCard = &BuildAchievementCard;
    list.scrollContentView = scroll.content;
    list.scrollRect = scroll.scroll;
    // The loader hangs on the scroll root and not on the content, so the grid does not lay it out
    // as a cell and it does not scroll away.
    list.loader = &content::AddBox(root, "Loader", 0, 0, 80, 80, AchievementSceneContentGrey);
    return list;
}

// The counterpart of AddAchievementList for category tiles, in the same rectangle but with 340 by
// 200 cells. The slug tells the list which category it stands for.
CategoryListView& AddCategoryList(Object& view, std::string name, std::string slug) {
    Scroll scroll =
        AddScroll(view, std::move(name), 0, -40, ViewWidth, ViewHeight - 100, {340, 200});
    Object& root = scroll.scroll->GetObject();
    auto& list = root.AddComponent<CategoryListView>();
    list.categoryItem = &BuildCategoryTile;
    list.scrollContentView = scroll.content;
    list.scrollRect = scroll.scroll;
    list.loader = &content::AddBox(root, "Loader", 0, 0, 80, 80, AchievementSceneContentGrey);
    list.categorySlug = std::move(slug);
    return list;
}

Object& AddViewObject(Object& area, std::string name) {
    return content::AddRect(area, std::move(name), 0, 0, ViewWidth, ViewHeight);
}

// The start view stacks two scroll areas under its sub-header: cards from 260 down to 40 and
// category tiles from 0 down to -340. Unlike the other views it has no list components; MainView
// itself gets the content objects, the item builders and the loader.
MainView& BuildMainView(Object& area) {
    Object& object = AddViewObject(area, "MainView");
    auto& view = object.AddComponent<MainView>();
    view.subHeaderView = &AddSubHeader(object, "achievements.menu_main");
    Scroll cards = AddScroll(object, "HotTopics", 0, 150, ViewWidth, 220, {460, 200});
    view.scrollView = cards.content;
    view.achievementCard = &BuildAchievementCard;
    Scroll tiles = AddScroll(object, "Categories", 0, -170, ViewWidth, 340, {340, 200});
    view.categoryView = tiles.content;
    view.categoryItem = &BuildCategoryTile;
    view.loader = &content::AddBox(object, "Loader", 0, 0, 80, 80, AchievementSceneContentGrey);
    return view;
}

// Works for any view type with subHeaderView and achievementListView fields that accept these
// pointers; the compiler checks this per instantiation. The title slug is a complete translation
// key, unlike the slug in BuildTwoLevelView.
template <class View>
View& BuildSingleListView(Object& area, std::string name, const std::string& titleSlug) {
    Object& object = AddViewObject(area, std::move(name));
    auto& view = object.AddComponent<View>();
    view.subHeaderView = &AddSubHeader(object, titleSlug);
    view.achievementListView = &AddAchievementList(object, "AchievementList");
    return view;
}

// Here the slug is the bare category name and serves twice: "features" becomes the title key
// "achievements.menu_features" and also the category list's slug. Both lists fill the same
// rectangle and are left active, so showing one at a time is not settled here.
template <class View>
View& BuildTwoLevelView(Object& area, std::string name, const std::string& slug) {
    Object& object = AddViewObject(area, std::move(name));
    auto& view = object.AddComponent<View>();
    view.subHeaderView = &AddSubHeader(object, "achievements.menu_" + slug);
    view.categoryListView = &AddCategoryList(object, "CategoryList", slug);
    view.achievementListView = &AddAchievementList(object, "AchievementList");
    return view;
}

// Builds the top row: navigation buttons, filter and sort, the shop button and the rank block.
// Most presses go to the HeaderHandler made here, but the shop button is bound to the scene
// controller, which is why that is passed in.
void BuildHeader(Object& window, AchievementScene& scene) {
    Object& object = content::AddRect(window, "Header", 0, 470, 1860, 80);
    auto& header = object.AddComponent<HeaderHandler>();
    auto& back = AddButton(object, "BackButton", -840, 0, 140, "achievements.back",
                           AchievementSceneContentGrey);
    AchievementSceneContentBind(back, header, &HeaderHandler::OnPressBackButton);
    // The back button starts hidden, and the header keeps a pointer through which it can be shown.
    back.GetObject().SetActive(false);
    header.backButton = &back;
    auto& help = AddButton(object, "HelpButton", -680, 0, 140, "achievements.help",
                           AchievementSceneContentGrey);
    AchievementSceneContentBind(help, header, &HeaderHandler::OnPressInfoButton);
    header.infoButton = &help;
    // Filter and sort share a parent so that one SetActive call shows or hides both. The group
    // starts hidden, and the buttons' positions are relative to it: -85 and 85 around its centre
    // at 300.
    Object& filters = content::AddRect(object, "FilterGroup", 300, 0, 340, 80);
    AchievementSceneContentBind(AddButton(filters, "FilterButton", -85, 0, 160,
                                          "achievements.filter", AchievementSceneContentGrey),
                                header, &HeaderHandler::OnPressFilterButton);
    AchievementSceneContentBind(AddButton(filters, "SortButton", 85, 0, 160, "achievements.sort",
                                          AchievementSceneContentGrey),
                                header, &HeaderHandler::OnPressSortButton);
    filters.SetActive(false);
    header.filterGroup = &filters;
    AchievementSceneContentBind(AddButton(object, "ShopButton", 600, 0, 160, "achievements.shop"),
                                scene, &AchievementScene::ShowShop);

    Object& rank = content::AddRect(object, "RankBlock", -250, 0, 560, 80);
    auto& view = rank.AddComponent<AchievementRankView>();
    view.rankIcon = &content::AddRect(rank, "RankIcon", -240, 0, 64, 64)
                         .AddComponent<foundation::SkinableImage>();
    auto& rankName = content::AddLabel(rank, "RankName", 22, 200, 24);
    EnsureRect(rankName.GetObject()).SetAnchoredPosition({-100, 18});
    // The key stays empty because it depends on the rank: AchievementRankView builds it as
    // "achievements.rank_" plus the number when user data arrives.
    view.rankText = &AchievementSceneContentLocalized(rankName, "");
    auto& footer = content::AddLabel(rank, "Footer", -18, 200, 18);
    EnsureRect(footer.GetObject()).SetAnchoredPosition({-100, -18});
    view.footerText = &AchievementSceneContentLocalized(footer, "achievements.rank_footer");
    Object& bar = content::AddRect(rank, "RankBar", 110, 10, 200, 24);
    auto& progress = bar.AddComponent<ui::ProgressBar>();
    // The bar shows no percentage of its own; the label below it carries the points as text.
    progress.showPercent = false;
    // The filler has the full size of the bar, 200 by 24, so the two sizes must be changed
    // together.
    progress.filler = &content::AddBox(bar, "Filler", 0, 0, 200, 24, {0.95, 0.75, 0.15, 1});
    view.rankProgressBar = &progress;
    auto& points = content::AddLabel(rank, "Points", -20, 200, 20);
    EnsureRect(points.GetObject()).SetAnchoredPosition({110, -20});
    view.pointsText = &points;
    auto& gems = content::AddLabel(rank, "Gems", 0, 80, 24);
    EnsureRect(gems.GetObject()).SetAnchoredPosition({250, 0});
    view.gemAmountText = &gems;
}

// One side bar entry: the name of its button object and the category slug, which also ends the key
// of its label.
struct Entry {
    const char* name;
    const char* slug;
};
// The order is binding: BuildSideBar pairs entry i with views[i], so a new or moved entry needs
// the same change in the array passed by FillScene. The first entry is the one selected at the
// start.
constexpr std::array<Entry, 5> Entries = {{{"MainEntry", "main"},
                                           {"GamesGeneralEntry", "games-general"},
                                           {"FeaturesEntry", "features"},
                                           {"GeneralEntry", "general"},
                                           {"GamesSpecificEntry", "games-specific"}}};

// Creates one button per entry and links it with its view, attention mark and slug in the bar's
// listItems. The views must exist already, because their pointers are stored here.
void BuildSideBar(Object& window, const std::array<BasicView*, 5>& views) {
    Object& object = content::AddBox(window, "SideBar", -870, -40, 125, 860, {0.08, 0.09, 0.15, 1});
    auto& bar = object.AddComponent<SideBarHandler>();
    object.AddComponent<platform::ui::LayoutElement>();
    Object& group = content::AddRect(object, "ButtonGroup", 0, 0, 90, 860);
    bar.buttonGroup = &group;
    // Two highlights, one behind the icon and one as a thin strip on the left edge, belong to the
    // whole group and not to single buttons, so the bar has one of each to place.
    Object& iconLight = content::AddBox(group, "IconHighlight", 0, 0, 84, 84, {1, 1, 1, 0.15});
    bar.iconHighLightImage = &iconLight.AddComponent<foundation::SkinableImage>();
    Object& barLight = content::AddBox(group, "BarHighlight", -42, 0, 6, 84, {1, 0.8, 0.2, 1});
    bar.sideBarHighLightImage = &barLight.AddComponent<foundation::SkinableImage>();
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        // Entries run downwards in steps of 130: 300, 170, 40, -90 and -220. Buttons are 80 high,
        // which leaves gaps of 50.
        const double y = 300 - 130.0 * static_cast<double>(i);
        auto& button =
            content::AddBoxButton<ui::SwapButton>(group, Entries[i].name, 0, y, 80, 80, Tile);
        button.allowToggleBack = false;
        Object& idle = content::AddBox(button.GetObject(), "Idle", 0, 0, 80, 80, Tile);
        Object& active = content::AddBox(button.GetObject(), "Active", 0, 0, 80, 80,
                                         AchievementSceneContentGreen);
        // Both looks cover the whole button. With raycasts left on they would catch the press
        // themselves, so they are made transparent to input and the button below gets it. The call
        // relies on AddBox giving its object an Image.
        for (auto* look : {&idle, &active}) {
            look->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
        }
        button.defaultSwap = &idle;
        button.activeSwap = &active;
        // The label key is put together from the slug, so "general" needs a translation under
        // "achievements.menu_general".
        AchievementSceneContentLocalized(
            content::AddLabel(button.GetObject(), "Label", -50, 160, 18),
            std::string("achievements.menu_") + Entries[i].slug);
        auto& mark = AddMark(button.GetObject(), 34, 34);
        bar.listItems.push_back({.basicView = views[i],
                                 .swapButton = &button,
                                 .attentionMark = &mark,
                                 .isPreSelected = i == 0,
                                 .categorySlug = Entries[i].slug});
    }
    auto& expand = content::AddBoxButton<ui::DefaultButton>(object, "ExpandButton", 0, -390, 80, 50,
                                                            AchievementSceneContentGrey);
    AchievementSceneContentBind(expand, bar, &SideBarHandler::OnButtonPressed);
}

// Fills the popup window in order. The views come before the side bar because it takes their
// addresses, and the scene controller is passed through to the header for the shop button.
void FillScene(Object& window, AchievementScene& scene) {
    BuildHeader(window, scene);
    Object& chips = content::AddRect(window, "FilterChips", 100, 400, 1200, 50);
    auto& row = chips.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(10);
    // The chips are not created here: the list gets BuildFilterChip as its template, and the
    // layout group on the same object sets them side by side with a spacing of 10.
    chips.AddComponent<TopBarFilterList>().topBarFilterItem = &BuildFilterChip;
    Object& area = content::AddRect(window, "Views", 120, -40, ViewWidth, ViewHeight);
    auto& main = BuildMainView(area);
    auto& gamesGeneral = BuildSingleListView<GamesGeneralView>(area, "GamesGeneralView",
                                                               "achievements.menu_games-general");
    auto& features = BuildTwoLevelView<FeatureView>(area, "FeatureView", "features");
    auto& general =
        BuildSingleListView<GeneralView>(area, "GeneralView", "achievements.menu_general");
    auto& master = BuildTwoLevelView<GamesMasterView>(area, "GamesMasterView", "games-specific");
    // Must follow the order of Entries: main, games-general, features, general, games-specific.
    // The parameter type is the common base BasicView, so the compiler would not notice two views
    // swapped.
    BuildSideBar(window, {&main, &gamesGeneral, &features, &general, &master});
}

void BuildScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "AchievementScene");
    // The controller goes onto the root before the popup is built, since filling the window binds
    // a button to it.
    auto& controller = skeleton.root->AddComponent<AchievementScene>();
    content::BuildPopup(*skeleton.canvas,
                        {.margin = 10,
                         .color = AchievementSceneContentPanel,
                         .close = content::PopupCloseButton{.position = {910, 500}}},
                        [&controller](Object& window) { FillScene(window, controller); });
}

}  // namespace

// Builds one card under the given parent and returns its component with the widget fields set. The
// texts and pictures that depend on an achievement are left blank for the card to fill in.
AchievementCard& BuildAchievementCard(Object& parent) {
    Object& root = content::AddBox(parent, "AchievementCard", 0, 0, 460, 200, Card);
    auto& card = root.AddComponent<AchievementCard>();
    auto& effect = root.AddComponent<ui::ImageFX>();
    effect.effect = ui::ImageFX::Effect::Shine;
    // Keeps the shine from starting as soon as the card is created; the card holds a pointer to
    // the effect.
    effect.tweenOnAwake = false;
    card.backgroundEffect = &effect;

    Object& iconObject = content::AddRect(root, "Icon", -165, 30, 100, 100);
    auto& icon = iconObject.AddComponent<AchievementIcon>();
    icon.achievementIcon = &iconObject.AddComponent<foundation::SkinableImage>();
    Object& lock = content::AddRect(iconObject, "Lock", 0, 0, 50, 50);
    icon.lockIcon = &lock.AddComponent<foundation::SkinableImage>();
    // The badge is a group of its own, so background and stage number can be switched together
    // through stageTextGroup.
    Object& stageGroup = content::AddBox(iconObject, "StageGroup", 38, -38, 36, 36, Red);
    icon.stageTextGroup = &stageGroup;
    icon.stageTxt = &content::AddLabel(stageGroup, "Stage", 0, 36, 20);
    card.achievementIcon = &icon;

    Object& side = content::AddRect(root, "SideIcon", 185, 50, 70, 70);
    auto& sideIcon = side.AddComponent<AchievementSideIcon>();
    sideIcon.categoryImage = &side.AddComponent<foundation::SkinableImage>();
    // The side icon has two pictures in the same place: a skin image on the object itself for a
    // category and a remote image on a child for a game.
    Object& game = content::AddRect(side, "Game", 0, 0, 70, 70);
    sideIcon.gameImage = &game.AddComponent<ui::RemoteImage>();
    card.achievementSideIcon = &sideIcon;

    auto& name = content::AddLabel(root, "Name", 60, 260, 24);
    EnsureRect(name.GetObject()).SetAnchoredPosition({20, 60});
    card.descText = &AchievementSceneContentLocalized(name, "");
    Object& barObject = content::AddRect(root, "ProgressBar", 20, 5, 260, 22);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &content::AddBox(barObject, "Filler", 0, 0, 260, 22, {0.95, 0.75, 0.15, 1});
    card.progressBar = &bar;
    auto& percent = content::AddLabel(root, "Percent", -25, 120, 20);
    EnsureRect(percent.GetObject()).SetAnchoredPosition({20, -25});
    card.percent = &percent;
    // Sits at the same position as the progress bar, 20 and 5, as its replacement on an unlocked
    // card. It starts inactive, so that a new card does not show both on top of each other.
    Object& unlocked = content::AddRect(root, "Unlocked", 20, 5, 260, 30);
    AchievementSceneContentLocalized(content::AddLabel(unlocked, "Text", 0, 260, 22),
                                     "achievements.card_unlocked");
    unlocked.SetActive(false);
    card.unlocked = &unlocked;

    auto& button = content::AddBoxButton<ui::DefaultButton>(root, "CardButton", 60, -65, 240, 56,
                                                            AchievementSceneContentGreen);
    card.buttonText =
        &AchievementSceneContentLocalized(content::AddLabel(button.GetObject(), "Text", 0, 230, 22),
                                          std::string(AchievementCard::DetailsButtonText));
    AchievementSceneContentBind(button, card, &AchievementCard::OnClickDetailButton);
    card.attentionMark = &AddMark(root, 200, -45);
    return card;
}

// Builds one category tile, 340 by 200 like the cells it is laid out in. No button is added and no
// click handler is bound here; the root gets a ray cast target so that it can receive input.
CategoryItem& BuildCategoryTile(Object& parent) {
    Object& root = content::AddBox(parent, "CategoryTile", 0, 0, 340, 200, Tile);
    root.AddComponent<ui::RayCastTarget>();
    auto& tile = root.AddComponent<CategoryItem>();
    tile.clickSound = false;
    Object& picture = content::AddRect(root, "Picture", 0, 30, 90, 90);
    tile.categoryIcon = &picture.AddComponent<foundation::SkinableImage>();
    // Skin picture and remote game image share one place and size, so a tile is meant to show one
    // or the other.
    Object& game = content::AddRect(root, "GameImage", 0, 30, 90, 90);
    tile.gameImage = &game.AddComponent<ui::RemoteImage>();
    tile.categoryName =
        &AchievementSceneContentLocalized(content::AddLabel(root, "Name", -40, 320, 24), "");
    tile.achievementPointProgress = &content::AddLabel(root, "Points", -70, 160, 18);
    // Points and stages share a line: each label is 160 wide and centred 80 left or right of the
    // middle, so they meet at 0 and stay within the tile's half width of 170.
    EnsureRect(tile.achievementPointProgress->GetObject()).SetAnchoredPosition({-80, -75});
    tile.achievementStageProgress = &content::AddLabel(root, "Stages", -70, 160, 18);
    EnsureRect(tile.achievementStageProgress->GetObject()).SetAnchoredPosition({80, -75});
    tile.attentionMark = &AddMark(root, 150, 80);
    return tile;
}

// Builds one chip for the filter row. The button component sits on the chip's own root, so the
// whole 220 by 44 area reacts, and a press goes to TopBarFilterItem::OnPress.
TopBarFilterItem& BuildFilterChip(Object& parent) {
    Object& root =
        content::AddBox(parent, "FilterChip", 0, 0, 220, 44, AchievementSceneContentGrey);
    auto& chip = root.AddComponent<TopBarFilterItem>();
    chip.filterText =
        &AchievementSceneContentLocalized(content::AddLabel(root, "Text", 0, 200, 20), "");
    root.AddComponent<ui::RayCastTarget>();
    auto& button = root.AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    AchievementSceneContentBind(button, chip, &TopBarFilterItem::OnPress);
    return chip;
}

// Registers BuildScene under the address derived from Feature::MainScene. The builder is handed
// over as a function and not run here; the labels are moved into the registration.
void RegisterAchievementSceneContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainScene),
                                                     std::move(skinLabels), &BuildScene);
}

}  // namespace features::profile::Achievements
