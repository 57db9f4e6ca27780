// The overlay: its initialisation for an achievement (start-up values and the switch to its
// area), the side bar (only the pressed area's view visible, the same entry again, an entry
// without a view, widths with and without a notch, attention marks after a collect) and a
// two-level view going down to a category and back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchievementsFixture.h"
#include "core/config/Device.h"
#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/AchievementScene.h"
#include "features/profile/achievements/AchievementSceneContent.h"
#include "features/profile/achievements/AttentionMarkPrefab.h"
#include "features/profile/achievements/BasicView.h"
#include "features/profile/achievements/CategoryItem.h"
#include "features/profile/achievements/CategoryListView.h"
#include "features/profile/achievements/ScrollViewNestedDragging.h"
#include "features/profile/achievements/SideBarHandler.h"
#include "features/profile/achievements/SubHeaderView.h"
#include "features/profile/achievements/TwoLevelView.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"
#include "ui/SwapButton.h"

namespace achievementstest {
namespace {

using Achievements::SideBarHandler;
using platform::engine::Object;
using Area = Feature::FocusedCategoryTypes;
using UiAction = Feature::UiActionTypes;

void AchievementOverlayTestClick(ui::DefaultButton& button) {
    platform::ui::PointerEventData data;
    button.OnPointerClick(data);
}

// Makes Initialize public, so a test can hand the scene its parameter directly and needn't open it
// through the scene handling.
class TestScene : public Achievements::AchievementScene {
public:
    using AchievementScene::Initialize;
};

// A content view that only records its focus.
class TestView : public Achievements::BasicView {
public:
    // One entry for each call, not just the latest state, so a test can also see that a view was
    // focused once and not twice.
    std::vector<bool> focus;

protected:
    void OnFocus(bool visible) override { focus.push_back(visible); }
};

class AchievementOverlayTest : public AchievementsTest {
protected:
    AchievementOverlayTest() {
        actions = feature->UiActionEvent.SubscribeScoped(
            [this](UiAction type) { raised.push_back(type); });
        switches = feature->SwitchCategoryBySlug.SubscribeScoped(
            [this](const std::string& slug) { switched.push_back(slug); });
    }
    // Creates an object under the parent, or at the top of the scene when there is none, and
    // leaves it asleep. The caller adds and fills the components and then activates it.
    Object& Inactive(const std::string& name, Object* parent = nullptr) {
        Object& object = parent ? Object::Create(name, parent) : Scene().CreateObject(name);
        object.SetActive(false);
        return object;
    }
    // Builds a side bar entry with its two looks, Idle and Active. The child must keep the name
    // "Label", because the width test finds it by that name.
    ui::SwapButton& Entry(Object& parent, const std::string& name) {
        Object& object = Object::Create(name, &parent);
        auto& button = object.AddComponent<ui::SwapButton>();
        button.clickSound = false;
        button.allowToggleBack = false;
        button.defaultSwap = &Object::Create("Idle", &object);
        button.activeSwap = &Object::Create("Active", &object);
        Object::Create("Label", &object).AddComponent<foundation::SkinableText>();
        return button;
    }
    // Three entries: games-general and features with views, "shop" without one.
    SideBarHandler& SideBar(bool notch = false) {
        // The device is set up and woken first, so the notch is known by the time the bar wakes
        // and works out its width. The bar's root stays asleep until the views, buttons and marks
        // are all in its list.
        Object& device = Inactive("Device");
        device.AddComponent<core::app::Device>().forceNotchInEditor = notch;
        device.SetActive(true);
        Object& root = Inactive("SideBar");
        // The order matches the entries below: views[0], buttons[0] and marks[0] belong to
        // games-general, index 1 to features. Index 2 exists only for buttons and marks.
        for (const auto& [area, name] : {std::pair{Area::GamesGeneral, "GamesView"},
                                         std::pair{Area::Features, "FeaturesView"}}) {
            auto& view = Object::Create(name, &root).AddComponent<TestView>();
            view.categoryType = area;
            views.push_back(&view);
        }
        Object& group = Object::Create("ButtonGroup", &root);
        root.AddComponent<platform::ui::LayoutElement>();
        auto& bar = root.AddComponent<SideBarHandler>();
        bar.buttonGroup = &group;
        bar.iconHighLightImage =
            &Object::Create("Icon", &group).AddComponent<foundation::SkinableImage>();
        bar.sideBarHighLightImage =
            &Object::Create("Bar", &group).AddComponent<foundation::SkinableImage>();
        const std::pair<const char*, const char*> entries[] = {
            {"GamesEntry", "games-general"}, {"FeaturesEntry", "features"}, {"ShopEntry", ""}};
        for (std::size_t i = 0; i < 3; ++i) {
            auto& button = Entry(group, entries[i].first);
            Object& markObject = Object::Create("Mark", &button.GetObject());
            auto& mark = markObject.AddComponent<Achievements::AttentionMarkPrefab>();
            mark.icon =
                &Object::Create("Dot", &markObject).AddComponent<foundation::SkinableImage>();
            buttons.push_back(&button);
            marks.push_back(&mark);
            // The shop entry has neither a view nor a slug. The check i < 2 also keeps the index
            // within views, which has two elements for one bar.
            bar.listItems.push_back({.basicView = i < 2 ? views[i] : nullptr,
                                     .swapButton = &button,
                                     .attentionMark = &mark,
                                     .categorySlug = entries[i].second});
        }
        root.SetActive(true);
        // Lets the bar finish its start-up, including the preselected entry, before a test presses
        // anything.
        loop.RunFrames(3);
        return bar;
    }

    std::vector<UiAction> raised;
    std::vector<std::string> switched;
    std::vector<TestView*> views;
    std::vector<ui::SwapButton*> buttons;
    std::vector<Achievements::AttentionMarkPrefab*> marks;
    // The two subscriptions come after the vectors they fill, so they are destroyed first and no
    // handler can write to a vector that is gone.
    platform::engine::Subscription actions;
    platform::engine::Subscription switches;
};

TEST_F(AchievementOverlayTest, OpeningForAnAchievementSetsTheStartUpAndSwitchesToItsArea) {
    Initialize();
    struct Case {
        const char* name;
        AchievementPtr achievement;
        Area area;
        const char* sub;
        const char* game;
        std::vector<std::string> switched;
    };
    // Turns a JSON record into the shared, constant achievement that the scene expects as its
    // parameter.
    const auto make = [](const std::string& json) {
        return std::make_shared<const Achievements::Achievement>(
            json::Read<Achievements::Achievement>(json::Value::Parse(json), "test"));
    };
    // The area comes from the part of the category before the colon and the sub-category from the
    // part after it. So "feature:daily-bonus" gives Features and "daily-bonus", and switches to
    // "features", although the record has the singular. "general" has no colon and leaves the
    // sub-category empty. Without an achievement the area is Main and no switch is raised.
    const Case cases[] = {
        {"compound feature category",
         make(Record("daily-collector", "feature:daily-bonus")),
         Area::Features,
         "daily-bonus",
         "",
         {"features"}},
        {"game category",
         make(Record("vantaro-hunter", "games-specific:book-of-vantaro", "", "book-of-vantaro")),
         Area::SlotMaster,
         "book-of-vantaro",
         "book-of-vantaro",
         {"games-specific"}},
        {"plain area", make(Record("big-winner", "general")), Area::General, "", "", {"general"}},
        {"no achievement", nullptr, Area::Main, "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        switched.clear();
        // Left over on purpose: three of the cases expect an empty game slug, which only proves
        // something if there was a value to clear.
        feature->StartUpGameSlug = "stale";
        auto& scene = Scene().CreateObject("Overlay").AddComponent<TestScene>();
        // The achievement travels under the feature's data key. A null one is passed in the same
        // way, so the scene has to cope with a key that holds no achievement.
        scene.Initialize(
            foundation::SceneParameter(std::string(Feature::AchievementDataKey), c.achievement));
        EXPECT_EQ(feature->StartUpCategory, c.area);
        EXPECT_EQ(feature->StartUpSubCategory, c.sub);
        EXPECT_EQ(feature->StartUpGameSlug, c.game);
        EXPECT_EQ(feature->StartUpAchievement,
                  c.achievement ? c.achievement->AchievementSlug : std::string());
        EXPECT_EQ(switched, c.switched);
        // Each case gets a scene of its own; the old one is gone before the next one sets the
        // start-up values.
        Object::Destroy(scene.GetObject());
        loop.RunFrame();
    }
}

TEST_F(AchievementOverlayTest, TheSideBarShowsOnlyThePressedAreaAndAgainReturnsToItsFirstLevel) {
    Initialize();
    auto& bar = SideBar();
    // Preselected: the start-up area (Main) has no entry here, so nothing is shown yet.
    EXPECT_FALSE(views[0]->IsVisible());

    raised.clear();
    // The first press from a state without a selection. It must show the view of features, wake
    // its object and move the controller's focus to the same area.
    AchievementOverlayTestClick(*buttons[1]);
    EXPECT_TRUE(views[1]->IsVisible());
    EXPECT_FALSE(views[0]->IsVisible());
    EXPECT_TRUE(views[1]->GetObject().ActiveSelf());
    EXPECT_TRUE(buttons[1]->Active());
    EXPECT_FALSE(buttons[0]->Active());
    EXPECT_EQ(Controller().GetFocusedCategoryType(), Area::Features);
    // The whole sequence is checked, order included. HideBackButton belongs in it twice, so a
    // handler that raises it once more or once less shows up here.
    EXPECT_EQ(raised, (std::vector{UiAction::FilterUpdate, UiAction::InteractSideBar,
                                   UiAction::HideBackButton, UiAction::HideBackButton}));
    EXPECT_EQ(views[1]->focus, std::vector<bool>{true});

    // The same entry again: still shown, the view goes back to its first level.
    Controller().SetFilter(Filter::Unlocked, true);
    // Cleared once the filter is set, so the first action recorded is one caused by the press.
    raised.clear();
    AchievementOverlayTestClick(*buttons[1]);
    EXPECT_TRUE(views[1]->IsVisible());
    // A second press on the active entry acts like the back button: a view that has gone down to a
    // category returns to its first level. The filter must survive it, since the area hasn't
    // changed.
    EXPECT_EQ(raised.front(), UiAction::PressBackButton);
    EXPECT_TRUE(Controller().HasFilterSet());

    // An entry without a view gives the selection back half a second later.
    AchievementOverlayTestClick(*buttons[2]);
    // A little more than the half second after which the selection returns. Checked earlier, the
    // shop entry could still be the active one.
    loop.RunFor(0.6);
    EXPECT_TRUE(buttons[1]->Active());
    EXPECT_TRUE(views[1]->IsVisible());
    // The shop never counts as the last item, which is why the bar still knows where to return to.
    EXPECT_EQ(bar.LastItem()->categorySlug, "features");

    // A switch by slug: a known one switches, an unknown one changes nothing.
    feature->FireSwitchCategoryBySlug("games-general");
    // The switch comes from the feature and not from a press, and it shows one view and hides the
    // other without waiting for a frame.
    EXPECT_TRUE(views[0]->IsVisible());
    EXPECT_FALSE(views[1]->IsVisible());
    feature->FireSwitchCategoryBySlug("nowhere");
    EXPECT_TRUE(views[0]->IsVisible());
}

// The notch adds 35 to both widths: 90 becomes 125 when closed and 260 becomes 295 when open. The
// button group moves right by the same 35, so the entries keep clear of the notch and still have
// the full width.
TEST_F(AchievementOverlayTest, TheSideBarIsWiderByTheNotch) {
    const std::pair<bool, std::pair<double, double>> cases[] = {{false, {90, 260}},
                                                                {true, {125, 295}}};
    for (const auto& [notch, widths] : cases) {
        SCOPED_TRACE(notch);
        auto& bar = SideBar(notch);
        EXPECT_DOUBLE_EQ(bar.Width(), widths.first);
        EXPECT_DOUBLE_EQ(bar.buttonGroup->GetTransform().LocalPosition().x, notch ? 35 : 0);
        EXPECT_FALSE(buttons.back()->GetObject().Find("Label")->ActiveSelf());
        // The same call opens the bar and closes it again. The width changes gradually, so each
        // press is followed by 0.6 seconds before the check.
        bar.OnButtonPressed();
        loop.RunFor(0.6);
        EXPECT_DOUBLE_EQ(bar.Width(), widths.second);
        EXPECT_TRUE(buttons.back()->GetObject().Find("Label")->ActiveSelf());
        bar.OnButtonPressed();
        loop.RunFor(0.6);
        EXPECT_DOUBLE_EQ(bar.Width(), widths.first);
        Object::Destroy(bar.GetObject());
        // The device has to go as well as the bar, because the next round creates one with the
        // other notch setting.
        for (auto* object : Scene().RootObjects()) {
            if (object->Name() == "Device") {
                Object::Destroy(*object);
            }
        }
        loop.RunFrame();
        // These pointers belong to the destroyed bar. SideBar appends to the vectors but reads
        // views from index 0, so without clearing them the next bar would be given views that no
        // longer exist.
        views.clear();
        buttons.clear();
        marks.clear();
    }
}

TEST_F(AchievementOverlayTest, AnAttentionMarkClearsWhenACollectAnswersItsCategoryWithoutUpdates) {
    Initialize();
    // The achievement has one stage open, worth 5 gems, so there is something to collect.
    LoadCategory("features", {Record("daily-collector", "features:daily-bonus",
                                     R"("openStages": [1], "stages": [{"stage": 1, "gems": 5}])")});
    // Marks the category as having updates before the bar is built, since the bar reads the marks
    // when it starts.
    Controller().SetCategoryData(
        std::make_shared<const Achievements::Category>(json::Read<Achievements::Category>(
            json::Value::Parse(CategoryRecord("features", R"("hasUpdates": true)")), "test")));
    SideBar();
    EXPECT_TRUE(marks[1]->GetValue());
    EXPECT_FALSE(marks[0]->GetValue());  // no record of games-general: left as it was

    // The key is the achievement's slug followed directly by its category's slug, with no
    // separator. Both parts are needed to find the record.
    const auto achievement = Controller().GetAchievementData("daily-collectorfeatures:daily-bonus");
    ASSERT_NE(achievement, nullptr);
    Controller().RequestUserRewardsCollect(*achievement);
    // The collect request goes out within these frames; the reply can only be given once it is
    // waiting.
    loop.RunFrames(3);
    // The collected achievement lies in "features:daily-bonus", but the entry in the side bar is
    // "features". The record for that entry is the categoryParent of the reply, which now says
    // that there are no updates.
    Reply(R"({"status": 200, "data": {"category": )" +
          CategoryRecord("features:daily-bonus", R"("hasUpdates": false)") +
          R"(, "categoryParent": )" + CategoryRecord("features", R"("hasUpdates": false)") +
          R"(, "achievement": )" + Record("daily-collector", "features:daily-bonus") + "}}");
    EXPECT_FALSE(marks[1]->GetValue());
}

TEST_F(AchievementOverlayTest, ATwoLevelViewGoesDownToACategoryAndBackWithItsPlainTitle) {
    Initialize();
    // Stores "features" with one child category. The child's own achievements aren't loaded, which
    // is why opening it later costs a request.
    LoadCategory("features", {},
                 {CategoryRecord("features:daily-bonus", R"("userAchievementPoints": 7)")});
    Object& root = Inactive("FeatureView");
    auto& view = root.AddComponent<Achievements::FeatureView>();
    Object& header = Object::Create("SubHeader", &root);
    auto& sub = header.AddComponent<Achievements::SubHeaderView>();
    header.AddComponent<foundation::SkinableText>();
    sub.headerTitle = &header.AddComponent<ui::LocalizedText>();
    // The plain title of the view. Going down adds the category to it, and going back must restore
    // it.
    sub.headerTitle->translationSlug = "achievements.menu_features";
    view.subHeaderView = &sub;
    Object& categories = Object::Create("Categories", &root);
    auto& categoryList = categories.AddComponent<Achievements::CategoryListView>();
    categoryList.categorySlug = "features";
    categoryList.categoryItem = &Achievements::BuildCategoryTile;
    categoryList.scrollContentView = &Object::Create("Content", &categories);
    view.categoryListView = &categoryList;
    Object& achievements = Object::Create("Achievements", &root);
    auto& achievementList = achievements.AddComponent<Achievements::AchievementListView>();
    achievementList.achievementCard = &Achievements::BuildAchievementCard;
    achievementList.scrollContentView = &Object::Create("Content", &achievements);
    view.achievementListView = &achievementList;
    root.SetActive(true);  // wakes and deactivates itself
    loop.RunFrame();
    // The view must be inactive here, so that SetVisible below is what brings it up.
    ASSERT_FALSE(root.ActiveSelf());

    view.SetVisible(true, true);
    loop.RunFrames(2);
    ASSERT_EQ(categoryList.Items().size(), 1U);
    // The title is remembered as shown instead of being written out, so the test doesn't depend on
    // how the key is translated.
    const std::string plain = sub.headerTitle->Text();

    raised.clear();
    // Pressing the only tile swaps the two lists: the categories are hidden and the achievements
    // of the pressed category are shown.
    AchievementOverlayTestClick(*categoryList.Items()[0]);
    loop.RunFrames(3);
    EXPECT_FALSE(categoryList.IsVisible());
    EXPECT_TRUE(achievementList.IsVisible());
    EXPECT_EQ(achievementList.GetCategorySlug(), "features:daily-bonus");
    // The colon of the slug becomes an underscore in the key: "features:daily-bonus" gives
    // "achievements.category_features_daily-bonus". It follows the plain title after " / ".
    EXPECT_EQ(sub.headerTitle->Text(), plain + " / achievements.category_features_daily-bonus");
    // The first request was the one for "features" at the start, the second is for the child that
    // was just opened.
    EXPECT_EQ(Requests("achievements/user/category"), 2U);

    // Back works during the call, without a frame. It swaps the lists again, and the category list
    // must end up with its one tile and no duplicate.
    feature->FireUiActionEvent(UiAction::PressBackButton);
    EXPECT_TRUE(categoryList.IsVisible());
    EXPECT_FALSE(achievementList.IsVisible());
    EXPECT_EQ(sub.headerTitle->Text(), plain);
    EXPECT_EQ(categoryList.Items().size(), 1U);
}

TEST_F(AchievementOverlayTest, ANestedScrollViewPassesItsDragsToTheOuterOne) {
    // A scroll view of 100 x 100 around content of 400 x 400, halfway in both directions.
    const auto scrollView = [this](const std::string& name, Object* parent) {
        // The inner view is a child of the outer one, as a nested list would be. Content of 400 in
        // a window of 100 leaves 300 to scroll in each direction, and starting in the middle
        // leaves room both ways, so no case is cut off at an edge.
        Object& root = parent ? Object::Create(name, parent) : Scene().CreateObject(name);
        platform::ui::EnsureRect(root).SetSizeDelta({100, 100});
        auto& scroll = root.AddComponent<platform::ui::ScrollRect>();
        Object& content = Object::Create("Content", &root);
        platform::ui::EnsureRect(content).SetSizeDelta({400, 400});
        scroll.SetViewport(&platform::ui::EnsureRect(root));
        scroll.SetContent(&platform::ui::EnsureRect(content));
        scroll.SetNormalizedPosition({0.5, 0.5});
        return &scroll;
    };
    auto* outer = scrollView("Outer", nullptr);
    auto* inner = scrollView("Inner", &outer->GetObject());
    auto& nesting = inner->GetObject().AddComponent<Achievements::ScrollViewNestedDragging>();
    nesting.mParentScrollRect = outer;
    loop.RunFrame();
    // The expected movement is the drag times speed times the frame time, read after a frame has
    // run so that the time is set.
    const double step = nesting.speed * platform::engine::Time::DeltaTime();
    // With a step of 0 every expected change would be 0, and the cases would pass even if nothing
    // moved.
    ASSERT_GT(step, 0);
    struct Case {
        platform::engine::Vector2 delta;
        double innerY, outerY, outerX;
    };
    // A drag counts as vertical up to 45 degrees. For {0.05, 0.05} both views move vertically by
    // 0.05 steps and the sideways part is dropped. For {0.1, 0.02} only the outer view moves,
    // horizontally by -0.1 steps, against the sign of the drag, and the 0.02 is dropped.
    const Case cases[] = {{{0.05, 0.05}, 0.05, 0.05, 0},  // 45 degrees: both vertically
                          {{0, -0.1}, -0.1, -0.1, 0},     // straight down
                          {{0.1, 0.02}, 0, 0, -0.1}};     // sideways: the outer one
    for (const auto& c : cases) {
        // The positions carry over from one case to the next, so each case measures its change
        // from where the last one ended.
        const double innerY = inner->VerticalNormalizedPosition();
        const double outerY = outer->VerticalNormalizedPosition();
        const double outerX = outer->HorizontalNormalizedPosition();
        platform::ui::PointerEventData drag;
        drag.delta = c.delta;
        // The drag is given straight to the nesting component, which has to move both scroll views
        // itself.
        nesting.OnDrag(drag);
        EXPECT_NEAR(inner->VerticalNormalizedPosition() - innerY, c.innerY * step, 1e-9);
        EXPECT_NEAR(outer->VerticalNormalizedPosition() - outerY, c.outerY * step, 1e-9);
        EXPECT_NEAR(outer->HorizontalNormalizedPosition() - outerX, c.outerX * step, 1e-9);
    }
    EXPECT_TRUE(Logged("DRAG!!!!"));
}

}  // namespace
}  // namespace achievementstest
