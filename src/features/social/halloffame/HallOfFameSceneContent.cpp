/*
 * Builds the main scene, the collect popup and the list's row templates in code and registers the
 * two scenes under their addresses. The builders create the objects, set the controllers' pointers
 * and connect the clicks; what is shown afterwards is up to the controllers. Names matter here: a
 * tab is named after its ranking type and a page after the type plus "_overview" or "_details",
 * and MainScene looks both up by name. FillRow lays out the small rows of the overview as well as
 * the wide ones of the details.
 */
#include "features/social/halloffame/HallOfFameSceneContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/halloffame/CollectScene.h"
#include "features/social/halloffame/DetailsView.h"
#include "features/social/halloffame/HallOfFameFeature.h"
#include "features/social/halloffame/HallOfFameMainScene.h"
#include "features/social/halloffame/OverviewView.h"
#include "features/social/halloffame/PeriodOption.h"
#include "features/social/halloffame/RankingRow.h"
#include "features/social/halloffame/RewardDetailHeader.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/Avatar.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/SwapButton.h"
#include "ui/SwapButtonGroup.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::HallOfFame {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr double RowWidth = 980;
constexpr double RowHeight = 56;
constexpr double PageWidth = 1040;
constexpr double PageHeight = 700;
constexpr Color Panel{0.16, 0.14, 0.26, 1};
constexpr Color Tab{0.3, 0.26, 0.45, 1};
constexpr Color Gold{0.85, 0.65, 0.2, 1};
// Listed from the top tab down and spelled as in Feature::RankingTypes, since the text becomes tab
// name, view name and request field. The tab loop in BuildMainScene counts to 5 and must grow with
// this list.
constexpr const char* Types[] = {"winnings", "multipliers", "clubs", "club-members",
                                 "achievements"};
// FillOverview uses the same index for its handlers and row columns, so the order must match
// there.
constexpr const char* Periods[] = {"month", "week", "year"};

ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// AddLabel is given no x, so the position is set afterwards, at the middle of the parent's height.
foundation::SkinableText& AddAt(Object& parent, std::string name, double x, double width,
                                double size) {
    auto& label = content::AddLabel(parent, std::move(name), 0, width, size);
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, 0});
    return label;
}

// Lays out one row from its left edge, with x counted from the centre. At width 980 left is -490,
// so the place sits at -450, the avatar at -385 and the name at -260. Without the extra block the
// amount moves to the right, 490 - 80 = 410, and the function returns early without setting the
// extra, game and club fields.
template <class Row>
Row& FillRow(Object& root, double width, bool withExtra) {
    EnsureRect(root).SetSizeDelta({width, RowHeight});
    root.AddComponent<platform::ui::Image>().SetColor(Panel);
    auto& row = root.AddComponent<Row>();
    const double left = -width / 2;
    row.place = &AddAt(root, "Place", left + 40, 70, 22);
    Object& avatar = content::AddRect(root, "Avatar", left + 105, 0, 44, 44);
    row.avatar = &avatar.AddComponent<ui::Avatar>();
    row.userName = &AddAt(root, "UserName", left + 230, 200, 20);
    row.amount = &AddAt(root, "Amount", withExtra ? left + 430 : width / 2 - 80, 150, 20);
    if (!withExtra) {
        return row;
    }
    // At width 980 the centre is 490 - 240 = 250, so the block spans 20 to 480 and starts just
    // after the amount, which ends at -60 + 75 = 15.
    Object& extra = content::AddRect(root, "Extra", width / 2 - 240, 0, 460, RowHeight);
    row.extra = &extra;
    Object& game = content::AddRect(extra, "Game", -110, 0, 220, RowHeight);
    row.gameIcon =
        &content::AddRect(game, "GameIcon", -90, 0, 40, 40).AddComponent<ui::RemoteImage>();
    row.gameName = &AddAt(game, "GameName", 20, 160, 18);
    row.gamePublisher = &AddAt(game, "GamePublisher", 20, 160, 12);
    EnsureRect(row.gamePublisher->GetObject()).SetAnchoredPosition({20, -18});
    // The game block and the club logo start hidden, so a new row shows neither until it is
    // switched on.
    game.SetActive(false);
    Object& logo = content::AddRect(extra, "ClubLogo", 30, 0, 40, 40);
    auto& clubLogo = logo.AddComponent<Clubs::ClubLogo>();
    clubLogo.logo = &logo.AddComponent<foundation::SkinableImage>();
    clubLogo.logo->autoSetNativeSize = false;
    logo.SetActive(false);
    row.clubLogo = &clubLogo;
    row.clubName = &AddAt(extra, "ClubName", 140, 160, 18);
    return row;
}

// Pages share one place and size and lie on top of each other; the switcher decides which one is
// seen.
Object& AddPageObject(Object& parent, std::string name) {
    Object& page = content::AddRect(parent, std::move(name), 0, 0, PageWidth, PageHeight);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page;
}

// The click handler holds a Ref to the target, so a click after the target is gone does nothing.
// An empty slug gives a button without text, for a caller that adds its own label.
template <class Target>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             Color color, std::string slug, Target& target,
                             void (Target::*press)()) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 52, color);
    if (!slug.empty()) {
        AddLocalized(button.GetObject(), "Text", 0, width - 12, 20, std::move(slug));
    }
    button.Clicked.Subscribe([to = Ref<Target>(&target), press] {
        if (auto* t = to.Get()) {
            (t->*press)();
        }
    });
    return button;
}

void FillOverview(Object& views, const std::string& type) {
    auto& view = AddPageObject(views, type + "_overview").AddComponent<OverviewView>();
    view.slug = type;
    // Entry p of both arrays belongs to Periods[p]; a different order would connect a button to
    // the wrong period.
    void (OverviewView::*taps[])() = {&OverviewView::OnTapMonth, &OverviewView::OnTapWeek,
                                      &OverviewView::OnTapYear};
    std::vector<RankingRow*>* columns[] = {&view.monthRows, &view.weekRows, &view.yearRows};
    for (int p = 0; p < 3; ++p) {
        // The columns stand at -340, 0 and 340; being 320 wide, they leave gaps of 20.
        const double x = (p - 1) * 340.0;
        const std::string period = Periods[p];
        AddButton(view.GetObject(), "Period_" + period, x, 300, 320, Tab,
                  "halloffame.period_" + period, view, taps[p]);
        for (int i = 0; i < 3; ++i) {
            Object& row = content::AddRect(view.GetObject(), period + "Row" + std::to_string(i), x,
                                           220 - 70.0 * i, 320, RowHeight);
            columns[p]->push_back(&FillRow<RankingRow>(row, 320, false));
        }
    }
}

platform::ui::ScrollRect& AddList(Object& parent) {
    Object& view = content::AddRect(parent, "List", 0, -40, RowWidth + 20, 500);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& rect = EnsureRect(list);
    // With the pivot at the top edge the content grows downwards as rows are added, and the first
    // row stays in place.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // The layout only places the children and leaves them their own heights: 56 for a row, 40 for
    // a reward header, 24 for a spacer.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Takes the content's height from its children: a header and ten rows give 40 + 560 + 10 gaps
    // of 6 = 660, more than the 500 of the list, so it scrolls.
    list.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    return scroll;
}

// Clubs and multipliers have row types of their own; winnings, club-members and achievements share
// the plain row.
platform::engine::TemplateBuilder RowBuilder(const std::string& type) {
    if (type == "clubs") {
        return &BuildClubsRankingRow;
    }
    if (type == "multipliers") {
        return &BuildMultipliersRankingRow;
    }
    return &BuildRankingRow;
}

void FillDetails(Object& views, const std::string& type, ui::SwitchViewManager& manager) {
    auto& view = AddPageObject(views, type + "_details").AddComponent<DetailsView>();
    Object& object = view.GetObject();
    view.rowPrefab = RowBuilder(type);
    view.rewardsHeaderPrefab = &BuildRewardHeader;
    view.rowSpacer = &BuildRowSpacer;
    auto& back =
        content::AddBoxButton<ui::DefaultButton>(object, "BackButton", -440, 310, 140, 52, Tab);
    AddLocalized(back.GetObject(), "Text", 0, 130, 20, "halloffame.back");
    // Goes straight to the switcher, so going back asks for nothing through MainScene. The type is
    // captured by value because the handler outlives this function.
    back.Clicked.Subscribe([to = Ref<ui::SwitchViewManager>(&manager), type] {
        if (auto* m = to.Get()) {
            m->ActivateViewByName(type + "_overview");
        }
    });
    // Gets no slug, because the view needs the label itself: it is added below and kept in
    // periodSelector.
    auto& selector = AddButton(object, "PeriodSelector", 0, 310, 300, Tab, "", view,
                               &DetailsView::ToggleNextPeriod);
    view.periodSelector = &AddLocalized(selector.GetObject(), "Text", 0, 280, 22, "");
    Object& rowHolder = content::AddRect(object, "PlayerRow", 0, 240, RowWidth, RowHeight);
    view.playerRow = &FillRow<RankingRow>(rowHolder, RowWidth, false);
    auto& list = AddList(object);
    view.scrollRect = &list;
    view.content = &list.Content()->GetObject();
    // Created after the list so that it lies on top: it spans 50 to 250, while the list reaches up
    // to 210.
    Object& overlay = content::AddBox(object, "PeriodSelectorOverlay", 0, 150, 320, 200,
                                      {0.08, 0.07, 0.12, 0.97});
    for (int p = 0; p < 3; ++p) {
        const std::string period = Periods[p];
        auto& option = content::AddBoxButton<PeriodOption>(overlay, "PeriodOption_" + period, 0,
                                                           60 - 60.0 * p, 300, 52, Tab);
        option.periodType = period;
        AddLocalized(option.GetObject(), "Text", 0, 240, 20, "halloffame.period_" + period);
        option.toggleActive =
            &content::AddBox(option.GetObject(), "ToggleActive", 130, 0, 20, 20, Gold);
    }
    overlay.SetActive(false);
    view.periodSelectorOverlay = &overlay;
}

void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "halloffame scene");
    auto& main = skeleton.root->AddComponent<MainScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1400, 860},
         .title = content::PopupTitle{.slug = "halloffame.title", .y = 390, .width = 900},
         .close = content::PopupCloseButton{.position = {655, 385}}},
        [&main](Object& window) {
            Object& tabs = content::AddRect(window, "Tabs", -570, 0, 220, 700);
            main.menuButtons = &tabs.AddComponent<ui::SwapButtonGroup>();
            // Beside the first tab, which the scene opens on.
            main.menuHighlighter = &content::AddBox(
                tabs, "MenuHighlighter", -100, 260 + MainScene::HighlighterOffset, 12, 60, Gold);
            for (int i = 0; i < 5; ++i) {
                const std::string type = Types[i];
                // The tabs stand at 260, 150, 40, -70 and -180. The name must be the bare type,
                // because OnTabMenuOption finds the button by it and UpdateBadges reads it from
                // the badge's parent.
                auto& tab = content::AddBoxButton<ui::SwapButton>(tabs, type, 0, 260 - 110.0 * i,
                                                                  200, 80, {0, 0, 0, 0});
                // OnTabMenuOption activates the tab itself and returns early for an active one; if
                // the click activated it first, no overview would be shown.
                tab.activateOnClick = false;
                tab.defaultSwap = &content::AddBox(tab.GetObject(), "Default", 0, 0, 200, 80, Tab);
                tab.activeSwap = &content::AddBox(tab.GetObject(), "Active", 0, 0, 200, 80, Gold);
                AddLocalized(tab.GetObject(), "Text", 0, 180, 20, "halloffame.type_" + type);
                Object& badge =
                    content::AddBox(tab.GetObject(), "Badge", 90, 30, 20, 20, {0.9, 0.1, 0.1, 1});
                badge.SetActive(false);
                main.badges.push_back(&badge);
                tab.Clicked.Subscribe([to = Ref<MainScene>(&main), type] {
                    if (auto* controller = to.Get()) {
                        controller->OnTabMenuOption(type);
                    }
                });
            }
            Object& views = content::AddRect(window, "Views", 120, -20, PageWidth, PageHeight);
            auto& manager = views.AddComponent<ui::SwitchViewManager>();
            main.switchViewManager = &manager;
            auto& waiting =
                AddPageObject(views, "Waiting").AddComponent<ui::SwitchViewController>();
            AddLocalized(waiting.GetObject(), "Text", 0, 600, 28, "halloffame.loading");
            manager.SetInitialActiveView(&waiting);
            // Both pages of each type are built up front, since MainScene only looks views up and
            // logs an error for a missing one. With the waiting page that makes 11.
            for (const char* type : Types) {
                FillOverview(views, type);
                FillDetails(views, type, manager);
            }
        });
}

// The scene is opened with "place" and "type", but the builder sees neither; it only sets up the
// label and the button for CollectScene.
void BuildCollectScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "collect scene");
    auto& popup = skeleton.root->AddComponent<CollectScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 440},
         .title = content::PopupTitle{.slug = "halloffame.collect_title", .y = 170, .width = 520},
         .close = content::PopupCloseButton{.position = {275, 175}}},
        [&popup](Object& window) {
            popup.place = &AddLocalized(window, "Place", 30, 560, 30, "halloffame.collect_place");
            AddButton(window, "OkButton", 0, -140, 220, {0.2, 0.6, 0.3, 1}, "halloffame.collect_ok",
                      popup, &CollectScene::OnTapOkButton);
        });
}

}  // namespace

void BuildRankingRow(Object& root) {
    FillRow<RankingRow>(root, RowWidth, true);
}

void BuildClubsRankingRow(Object& root) {
    // The extra block is required here: FillRow sets row.extra only when asked for it, and the
    // next line follows that pointer.
    auto& row = FillRow<ClubsRankingRow>(root, RowWidth, true);
    row.memberCount = &AddAt(*row.extra, "MemberCount", 200, 80, 16);
}

void BuildMultipliersRankingRow(Object& root) {
    FillRow<MultipliersRankingRow>(root, RowWidth, true);
}

void BuildRewardHeader(Object& root) {
    EnsureRect(root).SetSizeDelta({RowWidth, 40});
    root.AddComponent<platform::ui::Image>().SetColor({0.45, 0.35, 0.1, 1});
    // One template serves the details pages of all five types, so the label starts without a slug.
    root.AddComponent<RewardDetailHeader>().label = &AddLocalized(root, "Label", 0, 900, 20, "");
}

// An empty gap: its 24 plus the layout's 6 on either side put 36 between the neighbouring entries.
void BuildRowSpacer(Object& root) {
    EnsureRect(root).SetSizeDelta({RowWidth, 24});
}

void RegisterHallOfFameSceneContent(const std::vector<std::string>& skinLabels) {
    using platform::content::BuiltInContent;
    // Registered from the same constants that Feature opens the scenes with, so the two sides
    // can't drift apart.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainSceneAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::CollectSceneAddress),
                                  skinLabels, &BuildCollectScene);
}

}  // namespace features::social::HallOfFame
