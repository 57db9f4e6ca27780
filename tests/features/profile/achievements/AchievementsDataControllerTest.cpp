// The achievements' data controller: the overview, the category cache (one request per
// opening), the filtered and sorted lists with their counters, collects, answers without data,
// the gem shop's offer and its end, and the gem balance a purchase sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementsFixture.h"

namespace achievementstest {
namespace {

// Keeps the list's order and any repeats, so comparing the result checks the sorting and catches
// an entry listed twice, not just which entries are present.
std::vector<std::string> Ids(const std::vector<AchievementPtr>& list) {
    std::vector<std::string> ids;
    for (const auto& achievement : list) {
        ids.push_back(achievement->AchievementSlug);
    }
    return ids;
}

std::vector<std::string> Slugs(const std::vector<Achievements::CategoryPtr>& list) {
    std::vector<std::string> slugs;
    for (const auto& category : list) {
        slugs.push_back(category->CategorySlug);
    }
    return slugs;
}

// Not started; running (3 of 8); unlocked but short of its goal; stage 1 open to collect with
// SortDefault 9.
const std::vector<std::string> FourStates = {
    Record("fresh", "general",
           R"("stage": 1, "goal": 10, "pointsTotal": 50, "sortDefault": 1, "created": 5)"),
    Record(
        "running", "general",
        R"("stage": 2, "progress": 3, "goal": 8, "pointsTotal": 50, "pointsAchieved": 10, "sortDefault": 2, "created": 7)"),
    Record(
        "done", "general",
        R"("stage": 3, "progress": 4, "goal": 8, "pointsTotal": 50, "pointsAchieved": 50, "sortDefault": 3, "created": 7)"),
    Record(
        "open", "general",
        R"("stage": 2, "progress": 0, "goal": 8, "pointsTotal": 50, "sortDefault": 9, "created": 1,
              "stages": [{"stage": 1, "points": 10}], "openStages": [1])"),
};

// The rank 3 and 2000 points come from the overview answer that Initialize supplies by default.
// The second half asks again and answers without data, which must neither raise the received event
// nor reset the stored user.
TEST_F(AchievementsTest, TheOverviewStoresTopCategoriesAndTheUser) {
    Initialize();
    ASSERT_TRUE(Controller().UserOverviewData.has_value());
    EXPECT_EQ(Controller().UserData.Rank, 3);
    EXPECT_EQ(Controller().UserData.RankNextPoints, 2000);
    ASSERT_NE(Controller().GetCategoryState("features"), nullptr);
    // An unknown slug gives a null pointer, so a caller has to check the result before reading it.
    EXPECT_EQ(Controller().GetCategoryState("nothing"), nullptr);

    // Answers without data change nothing.
    int received = 0;
    auto s = Controller().UserOverviewDataReceived.SubscribeScoped([&] { ++received; });
    Controller().RequestUserOverview({});
    // The frames run between a request and its answer in each test here: the request is queued
    // through the loop first, and only then is there something to inspect in sent or to answer
    // with Reply.
    loop.RunFrames(3);
    Reply(R"({"status": 200})");
    EXPECT_EQ(received, 0);
    EXPECT_EQ(Controller().UserData.Rank, 3);
}

TEST_F(AchievementsTest, ACategoryIsCachedUnderItsOwnSlugUntilTheCacheIsReset) {
    Initialize();
    std::vector<std::string> received;
    auto s = Controller().UserCategoryDataReceived.SubscribeScoped(
        [&](const std::string& slug) { received.push_back(slug); });
    // Knowing a category's state is not the same as having its list: the overview stored a state
    // for features, yet no list is cached for it.
    EXPECT_FALSE(Controller().HasAchievementResponseCacheData("features"));
    Controller().RequestUserCategory("features");
    loop.RunFrames(3);
    EXPECT_EQ(json::Value::Parse(sent.back().body)["slug"].AsString(), "features");
    Reply(R"({"status": 200, "data": {"category": {"categorySlug": "features"},
        "categoryParent": {"categorySlug": "main"},
        "categories": [{"categorySlug": "features:b", "sortDefault": 2},
                       {"categorySlug": "features:a", "sortDefault": 1}],
        "user": {"rank": 9}}})");
    EXPECT_EQ(received, std::vector<std::string>{"features"});
    // The two caches are separate. This answer holds categories but no achievements, so only the
    // category cache is filled for the slug, and a view has to ask for the kind of list it shows.
    EXPECT_TRUE(Controller().HasCategoriesResponseCacheData("features"));
    EXPECT_FALSE(Controller().HasAchievementResponseCacheData("features"));
    // The parent category in the answer is stored as a record too, next to the requested category
    // and its children.
    EXPECT_NE(Controller().GetCategoryState("main"), nullptr);
    EXPECT_EQ(Controller().UserData.Rank, 3) << "the category answer's user is not applied";
    // The answer lists b before a. The getter returns them by sortDefault, 1 before 2, so a comes
    // first.
    EXPECT_EQ(Slugs(*Controller().GetCategories("features")),
              (std::vector<std::string>{"features:a", "features:b"}));

    // A list view asks the cache first: the second opening of the list sends nothing.
    if (!Controller().HasCategoriesResponseCacheData("features")) {
        Controller().RequestUserCategory("features");
    }
    loop.RunFrames(3);
    EXPECT_EQ(Requests("achievements/user/category"), 1U);
    // The reset drops only the knowledge of which lists were loaded. GetCategories then returns an
    // empty optional rather than an empty list, which lets a caller tell "not loaded" from "loaded
    // but empty".
    Controller().ResetCachedResponseData();
    EXPECT_FALSE(Controller().HasCategoriesResponseCacheData("features"));
    EXPECT_FALSE(Controller().GetCategories("features").has_value());
    EXPECT_NE(Controller().GetCategoryState("features:a"), nullptr) << "records stay";

    // Without its own category the answer stores records but caches nothing.
    Controller().RequestUserCategory("general");
    loop.RunFrames(3);
    Reply(R"({"status": 200, "data": {"achievements": [)" + Record("x", "general") + "]}}");
    EXPECT_FALSE(Controller().HasAchievementResponseCacheData("general"));
    // A record's key is the achievement slug followed directly by its category slug, with no
    // separator: x in general becomes xgeneral.
    EXPECT_NE(Controller().GetAchievementData("xgeneral"), nullptr);
    // The received event is tied to caching: the count stays at the one from features, because the
    // second answer named no category to report.
    EXPECT_EQ(received.size(), 1U);
}

// Active filters are joined with "or": an achievement is listed if it matches at least one. "done"
// has progress 4 of 8 and all 50 of its 50 points, so it counts as both in progress and unlocked,
// but must appear once when both filters are set. "open" has progress 0 but is at stage 2 with a
// reward waiting, so it counts under available rewards and not as not started.
TEST_F(AchievementsTest, FilteredListsKeepEveryMatchOnceAndCountTheWholeCategory) {
    Initialize();
    LoadCategory("general", FourStates);
    // With no filter active the filtered list is empty, not the full one; the full list comes from
    // GetAchievements.
    EXPECT_TRUE(Controller().GetFilteredAchievements("general").empty()) << "no filter set";

    struct Case {
        std::vector<Filter> filters;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {{Filter::NotStarted}, {"fresh"}},
        {{Filter::InProgress}, {"running", "done"}},
        {{Filter::InProgress, Filter::Unlocked}, {"running", "done"}},
        {{Filter::AvailableRewards}, {"open"}},
        {{Filter::Unlocked, Filter::NotStarted}, {"fresh", "done"}},
    };
    for (const auto& c : cases) {
        // Filters add up across calls, so those of the previous case must go before the next ones
        // are set.
        Controller().ResetFilters();
        for (const auto filter : c.filters) {
            Controller().SetFilter(filter, true);
        }
        // This call also refreshes the counters read below, so it has to come first. The list
        // follows the sort order and not the order in which filters were set: Unlocked then
        // NotStarted still gives fresh before done.
        EXPECT_EQ(Ids(Controller().GetFilteredAchievements("general")), c.listed)
            << ::testing::PrintToString(c.listed);
        // The counters cover the whole category whichever filters are active. They add up to 5 for
        // four achievements because "done" is counted twice.
        EXPECT_EQ(Controller().GetFilterAmount(Filter::NotStarted), 1);
        EXPECT_EQ(Controller().GetFilterAmount(Filter::InProgress), 2);
        EXPECT_EQ(Controller().GetFilterAmount(Filter::AvailableRewards), 1);
        EXPECT_EQ(Controller().GetFilterAmount(Filter::Unlocked), 1);
    }

    // A category not cached: an empty list and every counter 0.
    EXPECT_TRUE(Controller().GetFilteredAchievements("features").empty());
    EXPECT_EQ(Controller().GetFilterAmount(Filter::NotStarted), 0);
}

// Default puts "open" first despite its sortDefault of 9, because it has a reward to collect; the
// rest follow by 1, 2, 3. Progress compares shares, highest first: done 4/8, running 3/8, then
// fresh and open at 0. New puts the highest created value first, with running and done tied at 7.
// Ties keep the order in which the answer listed them.
TEST_F(AchievementsTest, OrdersAreStableAndDefaultPutsRewardsFirst) {
    Initialize();
    LoadCategory("general", FourStates);
    const std::pair<Sort, std::vector<std::string>> cases[] = {
        {Sort::Default, {"open", "fresh", "running", "done"}},
        {Sort::Progress, {"done", "running", "fresh", "open"}},
        {Sort::New, {"running", "done", "fresh", "open"}},
    };
    for (const auto& [sort, order] : cases) {
        Controller().SetSortTyp(sort);
        // Each sort starts from the cached order and not from the previous result: after Default
        // had put "open" first, Progress still lists fresh before it. The optional is dereferenced
        // unchecked, which relies on LoadCategory having cached the list.
        EXPECT_EQ(Ids(*Controller().GetAchievements("general")), order) << static_cast<int>(sort);
    }
    // Resetting the filters resets the sort type as well; New was still set from the last case.
    Controller().ResetFilters();
    EXPECT_EQ(Controller().GetSortTyp(), Sort::Default);
}

// A push replaces the record without a new category request, and the cached list must show the
// replacement. "fresh" is at index 1 because "open" takes the first place in the default order.
TEST_F(AchievementsTest, ListsShowTheNewestRecordInTheCachedOrder) {
    Initialize();
    LoadCategory("general", FourStates);
    Push(R"({"achievement": )" +
         Record("fresh", "general", R"("stage": 1, "progress": 4, "goal": 10, "sortDefault": 1)") +
         "}");
    const auto list = *Controller().GetAchievements("general");
    EXPECT_EQ(list[1]->AchievementSlug, "fresh");
    EXPECT_EQ(list[1]->Progress, 4);
}

// Categories follow the same rules as achievements with their own inputs. "c" leads the default
// order through hasUpdates although its sortDefault is 3. Progress runs from c with 40 of 40 over
// b with 10 of 40 to a with none. For New, b and a tie at 3 and keep their loaded order.
TEST_F(AchievementsTest, CategoryFiltersAndOrders) {
    Initialize();
    LoadCategory("games-specific", {},
                 {CategoryRecord("games-specific:b", R"("gameName": "Beta", "sortDefault": 1,
                      "userAchievementPoints": 10, "totalAchievementPoints": 40,
                      "userAchievementStages": 1, "totalAchievementStages": 4, "created": 3)"),
                  CategoryRecord("games-specific:a", R"("gameName": "Alpha", "sortDefault": 2,
                      "totalAchievementPoints": 40, "totalAchievementStages": 4, "created": 3)"),
                  CategoryRecord("games-specific:c", R"("gameName": "Gamma", "sortDefault": 3,
                      "hasUpdates": true, "userAchievementPoints": 40, "totalAchievementPoints": 40,
                      "userAchievementStages": 4, "totalAchievementStages": 4, "created": 9)")});
    const std::pair<Sort, std::vector<std::string>> orders[] = {
        {Sort::Default, {"games-specific:c", "games-specific:b", "games-specific:a"}},
        {Sort::Alphabet, {"games-specific:a", "games-specific:b", "games-specific:c"}},
        {Sort::Progress, {"games-specific:c", "games-specific:b", "games-specific:a"}},
        {Sort::New, {"games-specific:c", "games-specific:b", "games-specific:a"}},
    };
    for (const auto& [sort, order] : orders) {
        Controller().SetSortTyp(sort);
        EXPECT_EQ(Slugs(*Controller().GetCategories("games-specific")), order);
    }
    Controller().ResetFilters();
    // A finished category still counts as in progress: c has all its points and stages and is
    // listed under InProgress, AvailableRewards and Unlocked alike. Only a, with nothing achieved,
    // is not started.
    const std::pair<Filter, std::vector<std::string>> filters[] = {
        {Filter::NotStarted, {"games-specific:a"}},
        {Filter::InProgress, {"games-specific:c", "games-specific:b"}},
        {Filter::AvailableRewards, {"games-specific:c"}},
        {Filter::Unlocked, {"games-specific:c"}},
    };
    for (const auto& [filter, listed] : filters) {
        Controller().ResetFilters();
        Controller().SetFilter(filter, true);
        EXPECT_EQ(Slugs(Controller().GetFilteredCategories("games-specific")), listed)
            << static_cast<int>(filter);
        // The amount stays 2 for each active filter, since it counts b and c in the whole category
        // and not in the filtered list.
        EXPECT_EQ(Controller().GetFilterAmount(Filter::InProgress), 2);
    }
}

TEST_F(AchievementsTest, SetFilterKeepsEachFilterOnceAndRaisesEveryTime) {
    Initialize();
    int updates = 0;
    auto s = feature->UiActionEvent.SubscribeScoped([&](Feature::UiActionTypes type) {
        // The event carries other UI actions too, so only FilterUpdate is counted.
        updates += type == Feature::UiActionTypes::FilterUpdate ? 1 : 0;
    });
    Controller().SetFilter(Filter::InProgress, true);
    Controller().SetFilter(Filter::InProgress, true);
    EXPECT_EQ(Controller().GetActiveFilterTypes(), std::vector<Filter>{Filter::InProgress});
    EXPECT_EQ(updates, 2);
    // Unlocked was never set, yet clearing it still raises the event. Two calls that set and two
    // that clear give 4 updates, so a listener can't take an update as proof that the filters
    // changed.
    Controller().SetFilter(Filter::Unlocked, false);
    Controller().SetFilter(Filter::InProgress, false);
    EXPECT_FALSE(Controller().HasFilterSet());
    EXPECT_EQ(updates, 4);
}

// Three collects run in turn: one refused, one successful, one answered without an achievement.
// The pointer taken at the start keeps the old record alive after the store has replaced it, so
// the last request can still be built from it.
TEST_F(AchievementsTest, ACollectReplacesTheRecordsAndAFailedOneChangesNothing) {
    Initialize();
    LoadCategory("general", {FourStates[3]});
    const auto open = Controller().GetAchievementData("opengeneral");
    ASSERT_TRUE(Controller().HasUpdate());
    std::vector<Action> actions;
    auto s = Controller().AchievementDataUpdateEvent.SubscribeScoped(
        [&](Action action, const AchievementPtr&) { actions.push_back(action); });

    Controller().RequestUserRewardsCollect(*open);
    loop.RunFrames(3);
    // For an achievement without a game the key is left out of the body altogether, not sent
    // empty.
    EXPECT_FALSE(json::Value::Parse(sent.back().body).Has("gameSlug"));
    Reply(R"({"status": 400, "errors": [{"code": 400, "message": "no"}]})");
    EXPECT_TRUE(Logged("OnErrorRewardsCollectCallback"));
    // This compares pointers: after a refused collect the store must hold the very same record
    // object, not merely an equal one.
    EXPECT_EQ(Controller().GetAchievementData("opengeneral"), open);

    Controller().RequestUserRewardsCollect(*open);
    loop.RunFrames(3);
    Reply(R"({"status": 200, "data": {"user": {"rank": 4},
        "category": {"categorySlug": "general", "hasUpdates": false},
        "achievement": )" +
          Record("open", "general", R"("openStages": [])") + "}}");
    EXPECT_FALSE(Controller().GetAchievementData("opengeneral")->HasOpenRewards());
    EXPECT_EQ(Controller().UserData.Rank, 4);
    // The list spans both answers, so it also shows that the refused collect raised nothing.
    // UpdateData comes before Collected, so a listener to Collected finds the new record in place.
    EXPECT_EQ(actions, (std::vector<Action>{Action::UpdateData, Action::Collected}));
    EXPECT_FALSE(Controller().HasUpdate());

    Controller().RequestUserRewardsCollect(*open);
    loop.RunFrames(3);
    // The answer has a user but no achievement or category. It is dropped as a whole: rank 7 is
    // not applied and the 4 from the previous answer stays.
    Reply(R"({"status": 200, "data": {"user": {"rank": 7}}})");
    EXPECT_TRUE(
        Logged("AchievementDataController OnSuccessRewardsCollectCallback obj.Data is null"));
    EXPECT_EQ(Controller().UserData.Rank, 4);
}

// The end arrives in milliseconds and is compared in whole seconds: 1800000100999 becomes
// 1800000100, the 999 being cut off. The offer is valid at ...099 and already over at ...100, so
// the end second itself no longer counts.
TEST_F(AchievementsTest, TheShopOfferIsValidUntilItsEndSecond) {
    Initialize();
    EXPECT_FALSE(Controller().HasValidShopData());
    Controller().RequestShopData();
    loop.RunFrames(3);
    Reply(R"({"status": 200, "payload": {"compositionEnd": 1800000100999, "achievementsRank": 3,
        "items": [{"id": 1, "prize": 50}, {"id": 2, "prize": 80, "maximum": 3}]}})");
    ASSERT_TRUE(Controller().HasShopData());
    const std::pair<std::int64_t, bool> times[] = {
        {1'800'000'099, true}, {1'800'000'100, false}, {1'800'000'101, false}};
    for (const auto& [now, valid] : times) {
        serverSeconds = now;
        EXPECT_EQ(Controller().HasValidShopData(), valid) << now;
    }

    // A merge replaces items by id and keeps the end when the new one is 0.
    std::vector<int> updated;
    auto s = Controller().ShopDataItemUpdate.SubscribeScoped(
        [&](const Achievements::ShopItem& item) { updated.push_back(item.Id); });
    Achievements::ShopData merge;
    merge.Items.push_back(Achievements::ShopItem{});
    merge.Items.back().Id = 2;
    merge.Items.back().AmountBought = 1;
    // False asks for a merge. Only the item with id 2 is replaced and reported; item 1 keeps its
    // place, which is why id 2 is still found at index 1 below.
    Controller().SetShopData(merge, false);
    EXPECT_EQ(updated, std::vector<int>{2});
    EXPECT_EQ(Controller().ShopData()->Items[1].AmountBought, 1);
    EXPECT_EQ(Controller().ShopData()->CompositionEnd, 1800000100999);
}

// The balance is taken from the first achievement-gems entry in the wallet, 120. Neither the later
// duplicate of 999 nor the wallet's own amount of 3 may win.
TEST_F(AchievementsTest, APurchaseSetsTheGemBalanceFromItsGemCurrency) {
    Initialize();
    Controller().RequestShopData();
    loop.RunFrames(3);
    // The offer is loaded before buying, so that there is an item 7 whose bought count the
    // purchase can update.
    Reply(R"({"status": 200, "payload": {"items": [{"id": 7, "prize": 50}]}})");
    std::vector<int> bought;
    auto s = Controller().ShopPurchasedItem.SubscribeScoped(
        [&](const Achievements::ShopItem& item) { bought.push_back(item.AmountBought); });

    Controller().PurchaseShopItem(7);
    loop.RunFrames(3);
    Reply(R"({"status": 200, "payload": {"boughtItem": {"id": 7, "prize": 50, "bought": 1},
        "wallet": {"amount": 3, "currencies": [{"currency": "trophies", "amount": 3},
            {"currency": "achievement-gems", "amount": 120},
            {"currency": "achievement-gems", "amount": 999}]}}})");
    EXPECT_EQ(shop->GemsWallet(), 120);
    // The event hands over the item from the answer, with its new count, and the stored offer
    // shows the same count.
    EXPECT_EQ(bought, std::vector<int>{1});
    EXPECT_EQ(Controller().ShopData()->Items[0].AmountBought, 1);

    // Without a payload: logged, nothing changes.
    Controller().PurchaseShopItem(7);
    loop.RunFrames(3);
    Reply(R"({"status": 200})");
    EXPECT_TRUE(
        Logged("AchievementDataController PurchaseShopItem OnSuccessCallback Data is invalid! "));
    EXPECT_EQ(shop->GemsWallet(), 120);
    EXPECT_EQ(bought.size(), 1U);
}

}  // namespace
}  // namespace achievementstest
