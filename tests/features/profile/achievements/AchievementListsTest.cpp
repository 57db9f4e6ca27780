// The overlay's list parts: category tiles paged in twelves while scrolling, the opening jump
// to the start-up category, a tile's press resetting filters and order, the achievement list,
// the sub-header's totals and height, the filter chips and the rank block's footer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementsFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementCard.h"
#include "features/profile/achievements/AchievementListView.h"
#include "features/profile/achievements/AchievementRankView.h"
#include "features/profile/achievements/AchievementSceneContent.h"
#include "features/profile/achievements/CategoryItem.h"
#include "features/profile/achievements/CategoryListView.h"
#include "features/profile/achievements/SubHeaderView.h"
#include "features/profile/achievements/TopBarFilterItem.h"
#include "features/profile/achievements/TopBarFilterList.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LocalizedText.h"

namespace achievementstest {
namespace {

using Achievements::CategoryItem;
using Achievements::CategoryListView;
using platform::engine::Object;
using UiAction = Feature::UiActionTypes;

// "<a> / <b>" as chip amounts of the running culture.
std::string AchievementListsTestProgress(std::int64_t a, std::int64_t b) {
    using core::l10n::CoreExtensionMethods;
    return CoreExtensionMethods::ToChipString(a) + " / " + CoreExtensionMethods::ToChipString(b);
}

// Goes through the button's pointer handler instead of calling the list directly, so the wiring
// between the button and its list is tested too.
void Click(ui::DefaultButton& button) {
    platform::ui::PointerEventData data;
    button.OnPointerClick(data);
}

// Makes count records below one parent. Number i sits in the slug, the sort value and the game
// slug alike, so record 5 of "games-specific" is "games-specific:c5", sorts fifth and belongs to
// "game5". Tests can therefore work out a tile's position from its name.
std::vector<std::string> Categories(int count, const std::string& parent) {
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i) {
        list.push_back(CategoryRecord(parent + ":c" + std::to_string(i),
                                      R"("sortDefault": )" + std::to_string(i) +
                                          R"(, "gameSlug": "game)" + std::to_string(i) + "\""));
    }
    return list;
}

class AchievementListsTest : public AchievementsTest {
protected:
    // Subscribed before a test does anything, so raised also collects the actions of the set-up.
    // Tests that compare actions clear it first.
    AchievementListsTest() {
        actions = feature->UiActionEvent.SubscribeScoped(
            [this](UiAction type) { raised.push_back(type); });
    }
    // An object made inactive, filled by `fill`, then woken.
    template <class T, class Fill>
    T& Wake(const std::string& name, Fill fill) {
        Object& object = Scene().CreateObject(name);
        // The object sleeps while the component is added and filled, because the component reads
        // its fields when it wakes. Adding it to an active object would wake it with empty fields.
        // The frame after activation lets the start-up finish.
        object.SetActive(false);
        auto& component = object.template AddComponent<T>();
        fill(object, component);
        object.SetActive(true);
        loop.RunFrame();
        return component;
    }
    // Wakes a list with a tile builder, a content parent, a scroll view and a loader. It creates
    // no tiles yet: the test has to call ReLoadList.
    CategoryListView& CategoryList(const std::string& slug) {
        return Wake<CategoryListView>("Categories", [&](Object& object, CategoryListView& list) {
            list.categorySlug = slug;
            list.categoryItem = &Achievements::BuildCategoryTile;
            list.scrollContentView = &Object::Create("Content", &object);
            list.scrollRect = &object.AddComponent<platform::ui::ScrollRect>();
            list.loader = &Object::Create("Loader", &object);
        });
    }
    std::size_t Count(UiAction action) const {
        return static_cast<std::size_t>(std::count(raised.begin(), raised.end(), action));
    }

    std::vector<UiAction> raised;
    // Declared after the vector its handler writes to. Members are destroyed in reverse order, so
    // the subscription ends before the vector is gone.
    platform::engine::Subscription actions;
};

TEST_F(AchievementListsTest, TilesComeInPagesOfTwelveWhileScrollingToTheBottom) {
    Initialize();
    // Puts the category with 30 children in the cache with one request. The count of 1 after
    // ReLoadList shows that the list was served from there.
    LoadCategory("features", {}, Categories(30, "features"));
    auto& list = CategoryList("features");
    list.ReLoadList();
    EXPECT_EQ(Requests("achievements/user/category"), 1U);  // cached: not asked again
    EXPECT_EQ(list.Items().size(), 12U);
    EXPECT_FALSE(list.loader->ActiveSelf());

    auto& scroll = *list.scrollRect;
    // The second value is the vertical position, where 0 is the bottom. At 0.5 nothing is added,
    // while 0.05 is near enough to bring the next page.
    scroll.OnValueChanged.Raise({0, 0.5});  // not at the bottom yet
    EXPECT_EQ(list.Items().size(), 12U);
    // 12 tiles are there already. The next page makes 24, the one after it has only the 6 that
    // remain and makes 30, and the third has nothing left to add.
    const std::size_t expected[] = {24, 30, 30};
    for (const auto count : expected) {
        scroll.OnValueChanged.Raise({0, 0.05});
        EXPECT_EQ(list.Items().size(), count);
    }
    // Index 12 is the first tile of the second page. Holding c13 shows that the pages join without
    // a gap or a repeated tile.
    EXPECT_EQ(list.Items()[12]->Category()->CategorySlug, "features:c13");
    // The page past the end creates nothing but still raises the header's actions.
    raised.clear();
    scroll.OnValueChanged.Raise({0, 0});
    EXPECT_EQ(list.Items().size(), 30U);
    // Both the actions and their order are checked, and nothing else may be raised.
    EXPECT_EQ(raised, (std::vector{UiAction::ShowFilterButtons, UiAction::HideBackButton}));

    // Hidden, it creates nothing more; a reset starts at the first page again.
    list.SetVisible(false, false);
    list.ReLoadList();
    EXPECT_TRUE(list.Items().empty());
    list.SetVisible(true, false);
    list.ReLoadList();
    // The 30 tiles of before don't come back at once: the page counter has started over along with
    // the list.
    EXPECT_EQ(list.Items().size(), 12U);
}

// Three ways in: a game slug that matches the fifth record, a sub-category that matches the third
// by the part after the colon, and a game that no record has. Only the first two may select
// something.
TEST_F(AchievementListsTest, AStartUpGameOfTheFifthCategoryOpensItAtOnceAndClearsTheStartUp) {
    Initialize();
    LoadCategory("games-specific", {}, Categories(8, "games-specific"));
    struct Case {
        const char* game;
        const char* sub;
        const char* opened;
    };
    const Case cases[] = {{"game5", "", "games-specific:c5"},
                          {"", "c3", "games-specific:c3"},
                          {"game99", "", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game + std::string("/") + c.sub);
        // All four start-up values are set again in every round, since a hit clears them and a
        // miss leaves them for the next one.
        feature->StartUpCategory = Feature::FocusedCategoryTypes::SlotMaster;
        feature->StartUpAchievement = "vantaro-hunter";
        feature->StartUpGameSlug = c.game;
        feature->StartUpSubCategory = c.sub;
        std::vector<std::string> selected;
        auto& list = CategoryList("games-specific");
        // The subscription must be in place before ReLoadList, because the selection is raised
        // during that call; the checks follow without a frame in between.
        auto s = list.SelectCategoryItemEvent.SubscribeScoped(
            [&](const Achievements::CategoryPtr& category) {
                selected.push_back(category->CategorySlug);
            });
        list.ReLoadList();
        if (c.opened) {
            EXPECT_EQ(selected, std::vector<std::string>{c.opened});
            // The jump replaces the list, so no tiles are built for a page that would be left
            // right away.
            EXPECT_TRUE(list.Items().empty());
            EXPECT_EQ(feature->StartUpCategory, Feature::FocusedCategoryTypes::Main);
            EXPECT_TRUE(feature->StartUpGameSlug.empty());
            EXPECT_TRUE(feature->StartUpAchievement.empty());
        } else {
            EXPECT_TRUE(selected.empty());
            // Without a match all 8 tiles appear, fewer than one page holds, and the start-up game
            // stays set.
            EXPECT_EQ(list.Items().size(), 8U);
            EXPECT_EQ(feature->StartUpGameSlug, "game99");
        }
        // Takes the list away before the next round, so that only one list at a time reacts to the
        // feature.
        platform::engine::Object::Destroy(list.GetObject());
        loop.RunFrame();
    }
}

TEST_F(AchievementListsTest, ATilePressResetsFiltersAndOrderBeforeTheCategoryOpens) {
    Initialize();
    LoadCategory("features", {}, Categories(2, "features"));
    auto& list = CategoryList("features");
    list.ReLoadList();
    // A filter and an order other than the default are set first, or the reset would have nothing
    // to undo and the test would prove nothing.
    Controller().SetFilter(Filter::InProgress, true);
    Controller().SetSortTyp(Sort::Alphabet);
    bool resetFirst = false;
    auto s = list.SelectCategoryItemEvent.SubscribeScoped([&](const Achievements::CategoryPtr&) {
        // The state is read inside the handler, at the moment the category is opened. Checking it
        // after the click would also pass if the reset came too late.
        resetFirst = !Controller().HasFilterSet() && Controller().GetSortTyp() == Sort::Default;
    });
    raised.clear();
    Click(*list.Items()[1]);
    EXPECT_TRUE(resetFirst);
    // One press may raise each of these once; a second FilterUpdate would mean that the reset was
    // announced twice.
    EXPECT_EQ(Count(UiAction::ShowBackButton), 1U);
    EXPECT_EQ(Count(UiAction::FilterUpdate), 1U);
}

// The first load finds no "general" in the cache, so the list stays empty with its loader on until
// the reply. The second load of the same slug is served from the cache.
TEST_F(AchievementListsTest, TheAchievementListShowsTheCachedCategoryOrAsksForIt) {
    Initialize();
    auto& list = Wake<Achievements::AchievementListView>(
        "Achievements", [](Object& object, Achievements::AchievementListView& view) {
            view.achievementCard = &Achievements::BuildAchievementCard;
            view.scrollContentView = &Object::Create("Content", &object);
            view.loader = &Object::Create("Loader", &object);
        });
    list.LoadAchievement("general");
    // The request goes out within these frames; it isn't there yet when LoadAchievement returns.
    loop.RunFrames(3);
    ASSERT_EQ(Requests("achievements/user/category"), 1U);
    EXPECT_TRUE(list.Cards().empty());
    EXPECT_TRUE(list.loader->ActiveSelf());
    raised.clear();
    // The reply names big-winner first but gives it sort value 2. The card of first-spin, with
    // value 1, must come out on top, so the list sorts and doesn't keep the order of the reply.
    Reply(R"({"status": 200, "data": {"category": )" + CategoryRecord("general") +
          R"(, "achievements": )" +
          List({Record("big-winner", "general", R"("sortDefault": 2)"),
                Record("first-spin", "general", R"("sortDefault": 1)")}) +
          R"(, "categories": []}})");
    ASSERT_EQ(list.Cards().size(), 2U);
    EXPECT_EQ(list.Cards()[0]->AchievementData()->AchievementSlug, "first-spin");
    EXPECT_FALSE(list.loader->ActiveSelf());
    EXPECT_EQ(Count(UiAction::ShowFilterButtons), 1U);

    // Cached now: a new load shows it without asking.
    list.LoadAchievement("general");
    EXPECT_EQ(Requests("achievements/user/category"), 1U);
    // Still two cards: the new load replaces the old cards and doesn't add to them.
    EXPECT_EQ(list.Cards().size(), 2U);
}

TEST_F(AchievementListsTest, TheSubHeaderShowsTheTotalsAndGrowsTo150WithAFilter) {
    Initialize();
    LoadCategory("features", {});
    // Stores a record with totals under "features". The header takes its numbers from the
    // controller's record, so this has to happen before the first UpdateDataCategory.
    Controller().SetCategoryData(
        std::make_shared<const Achievements::Category>(json::Read<Achievements::Category>(
            json::Value::Parse(CategoryRecord("features", R"("userAchievementPoints": 150,
                "totalAchievementPoints": 1000, "userAchievementStages": 3,
                "totalAchievementStages": 12)")),
            "test")));
    auto& header = Wake<Achievements::SubHeaderView>(
        "SubHeader", [](Object& object, Achievements::SubHeaderView& view) {
            // 70 is set before the header wakes, and it is the height the header must come back to
            // when no filter is left.
            object.AddComponent<platform::ui::LayoutElement>().SetMinHeight(70);
            for (auto* field : {&view.achievementPointProgress, &view.achievementStageProgress}) {
                *field = &Object::Create("Text", &object).AddComponent<foundation::SkinableText>();
            }
        });
    // Waking alone fills in nothing: the placeholder stays until a category is named, though its
    // record is already stored.
    EXPECT_EQ(header.achievementPointProgress->GetText(), "- / -");
    auto& layout = *header.GetObject().GetComponent<platform::ui::LayoutElement>();

    Controller().SetFilter(Filter::Unlocked, true);
    header.UpdateDataCategory("features");
    EXPECT_EQ(header.achievementPointProgress->GetText(), AchievementListsTestProgress(150, 1000));
    EXPECT_EQ(header.achievementStageProgress->GetText(), AchievementListsTestProgress(3, 12));
    // The height changes over time, so half a second passes before it is checked. The 150 below is
    // a height and has nothing to do with the 150 points above.
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(layout.MinHeight(), 150);

    Controller().ResetFilters();
    // Resetting the filters isn't enough in this test; the header is told to update again and then
    // shrinks.
    header.UpdateDataCategory("features");
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(layout.MinHeight(), 70);

    // A slug without a record: logged, the texts stay.
    header.UpdateDataCategory("nowhere");
    EXPECT_TRUE(Logged("CatData is null! Slug: nowhere"));
    EXPECT_EQ(header.achievementPointProgress->GetText(), AchievementListsTestProgress(150, 1000));
}

TEST_F(AchievementListsTest, FilterChipsFollowTheActiveFiltersAndAPressRemovesOne) {
    Initialize();
    auto& chips = Wake<Achievements::TopBarFilterList>(
        "Chips", [](Object&, Achievements::TopBarFilterList& list) {
            // Builds the smallest chip that works: a text with a localized text on the same
            // object. The list calls this for each active filter and passes the parent to put the
            // chip under.
            list.topBarFilterItem = [](Object& parent) -> Achievements::TopBarFilterItem& {
                auto& object = Object::Create("Chip", &parent);
                object.AddComponent<foundation::SkinableText>();
                auto& chip = object.AddComponent<Achievements::TopBarFilterItem>();
                chip.filterText = &object.AddComponent<ui::LocalizedText>();
                return chip;
            };
        });
    EXPECT_TRUE(chips.Chips().empty());
    Controller().SetFilter(Filter::Unlocked, true);
    Controller().SetFilter(Filter::NotStarted, true);
    // No frame runs between setting the filters and this check, so the list must rebuild its chips
    // during SetFilter.
    ASSERT_EQ(chips.Chips().size(), 2U);
    EXPECT_EQ(chips.Chips()[0]->filterText->TranslationSlug(), "achievements.filter_unlocked");
    EXPECT_EQ(chips.Chips()[1]->filterText->TranslationSlug(), "achievements.filter_notstarted");

    int redraws = 0;
    auto s = feature->UpdateList.SubscribeScoped([&] { ++redraws; });
    // A press removes the filter of that chip only: of Unlocked and NotStarted the second is left,
    // with one redraw of the list and one chip fewer.
    chips.Chips()[0]->OnPress();
    EXPECT_EQ(Controller().GetActiveFilterTypes(), std::vector<Filter>{Filter::NotStarted});
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(chips.Chips().size(), 1U);
    // A value without a text of its own gives just the prefix; the lookup must not fail on it.
    EXPECT_EQ(Achievements::TopBarFilterItem::TextKey(static_cast<Filter>(9)), "achievements.");
}

// Only the amount 1 takes the singular key. Zero is plural, so a test for "more than one" would be
// wrong here.
TEST_F(AchievementListsTest, TheRankFooterIsSingularForExactlyOneAchievement) {
    Initialize();
    auto& rank = Wake<Achievements::AchievementRankView>(
        "Rank", [](Object& object, Achievements::AchievementRankView& view) {
            auto& footer = Object::Create("Footer", &object);
            footer.AddComponent<foundation::SkinableText>();
            view.footerText = &footer.AddComponent<ui::LocalizedText>();
            view.pointsText =
                &Object::Create("Points", &object).AddComponent<foundation::SkinableText>();
        });
    // The block doesn't fetch the user data itself when it wakes. Until SetUserData is called it
    // keeps the singular key and the placeholder, even though the controller already has the data.
    EXPECT_EQ(rank.footerText->TranslationSlug(), "achievements.rank_footer");
    EXPECT_EQ(rank.pointsText->GetText(), "- / -");
    const std::pair<int, const char*> cases[] = {{0, "achievements.rank_footer_plural"},
                                                 {1, "achievements.rank_footer"},
                                                 {2, "achievements.rank_footer_plural"}};
    for (const auto& [amount, key] : cases) {
        // A copy of the controller's user with only the amount changed, so the rounds don't alter
        // the shared data and the points stay at 1200 of 2000.
        Achievements::User user = Controller().UserData;
        user.AchievementAmount = amount;
        rank.SetUserData(user);
        EXPECT_EQ(rank.footerText->TranslationSlug(), key) << amount;
    }
    EXPECT_EQ(rank.pointsText->GetText(), AchievementListsTestProgress(1200, 2000));
}

}  // namespace
}  // namespace achievementstest
