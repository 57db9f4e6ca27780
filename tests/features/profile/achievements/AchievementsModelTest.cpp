// The achievements' records: open rewards from open stages and "openRewards", the dictionary
// id, the content slug, the percentages (a Goal or a total of 0 reads 0 %), the shop item's
// limits, members that fail to map, and the bodies of the requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/profile/achievements/AchievementsModel.h"
#include "features/profile/achievements/AchievementsRequests.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace achievementsmodeltest {
namespace {

namespace Achievements = features::profile::Achievements;
using Achievements::Achievement;
using Achievements::Category;
using Achievements::ShopItem;
namespace json = foundation::json;

// The type cannot be deduced from the text, so callers name it, as in Read<Achievement>(text).
template <class T>
T Read(const std::string& text) {
    return json::Read<T>(json::Value::Parse(text), "test");
}

// Stages 1 to 3: stage 2 has 50 points and no gems.
constexpr const char* Stages = R"("stages": [{"stage": 1, "points": 10, "gems": 2},
    {"stage": 2, "points": 50, "gems": 0}, {"stage": 3, "points": 90, "gems": 7}])";
// The amount is a string here on purpose: the cases below expect it as the number 1.
constexpr const char* Hat = R"({"type": "cosmetic", "amount": "1", "data": "hat", "path": "Hat"})";

TEST(AchievementsModelTest, OpenRewardsSumTheOpenStagesGemsFirstThenTheOtherRewards) {
    // The expected rewards are a list and not a set, so their order is checked too.
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::pair<std::string, std::int64_t>> rewards;
    };
    // Worked through for stages 3 and 1: 7 + 2 = 9 gems, then 90 + 10 = 100 points, whatever the
    // order in openStages. For [1, 1, 9], stage 1 counts twice, giving 4 gems and 20 points. Stage
    // 2 has no gems, and the sum of 0 leaves the gems entry out altogether.
    const std::vector<Case> cases = {
        {"stage 2 open",
         std::string("{") + Stages + R"(, "openStages": [2]})",
         {{"achievement-points", 50}}},
        {"stage 2 open and a cosmetic",
         std::string("{") + Stages + R"(, "openStages": [2], "openRewards": [)" + Hat + "]}",
         {{"achievement-points", 50}, {"cosmetic", 1}}},
        {"stages 1 and 3: gems before points",
         std::string("{") + Stages + R"(, "openStages": [3, 1]})",
         {{"gems", 9}, {"achievement-points", 100}}},
        {"a stage listed twice counts twice, an unknown one adds nothing",
         std::string("{") + Stages + R"(, "openStages": [1, 1, 9]})",
         {{"gems", 4}, {"achievement-points", 20}}},
        {"open stages without a stage table",
         std::string(R"({"openStages": [2], "openRewards": [)") + Hat + "]}",
         {{"cosmetic", 1}}},
        {"no open stage", std::string("{") + Stages + R"(, "openStages": []})", {}},
        {"nothing at all", "{}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto achievement = Read<Achievement>(c.json);
        std::vector<std::pair<std::string, std::int64_t>> got;
        // Only key and amount are compared; the data and the path of a cosmetic are not looked at.
        for (const auto& reward : achievement.OpenRewards()) {
            got.emplace_back(reward.Key(), reward.Amount());
        }
        EXPECT_EQ(got, c.rewards);
        // Must agree with the list in every case: a stage table alone, with no stage open, is no
        // reward.
        EXPECT_EQ(achievement.HasOpenRewards(), !c.rewards.empty());
    }
}

TEST(AchievementsModelTest, TheDictionaryIdJoinsSlugCategoryAndGame) {
    struct Case {
        const char* json;
        const char* id;
    };
    // The first two share a slug and differ by game, so their ids must differ. Missing members add
    // nothing and leave no gap: "hunter" + "" + "a" is "huntera".
    const Case cases[] = {
        {R"({"achievementSlug": "hunter", "categorySlug": "games-specific:a", "gameSlug": "a"})",
         "huntergames-specific:aa"},
        {R"({"achievementSlug": "hunter", "categorySlug": "games-specific:b", "gameSlug": "b"})",
         "huntergames-specific:bb"},
        {R"({"achievementSlug": "hunter"})", "hunter"},
        {R"({"achievementSlug": "hunter", "gameSlug": "a"})", "huntera"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read<Achievement>(c.json).AchievementDictId(), c.id) << c.json;
    }
}

TEST(AchievementsModelTest, TheContentSlugReplacesEveryColon) {
    // "a:b:c" has two colons, so replacing just the first would give "a_b:c" and fail.
    const std::pair<const char*, const char*> cases[] = {
        {"features:daily-bonus", "features_daily-bonus"},
        {"a:b:c", "a_b_c"},
        {"general", "general"},
        {"", ""},
    };
    for (const auto& [slug, content] : cases) {
        // Category and achievement each have their own method for this. Both are checked with the
        // same slug because their results have to match.
        Category category;
        category.CategorySlug = slug;
        Achievement achievement;
        achievement.CategorySlug = slug;
        EXPECT_EQ(category.CategoryContentSlug(), content);
        EXPECT_EQ(achievement.CategoryContentSlug(), content);
    }
}

TEST(AchievementsModelTest, PercentagesRoundAsTheirTypesSayAndZeroDivisorsReadZero) {
    struct Case {
        std::int32_t user;
        std::int32_t total;
        std::int32_t percent;
    };
    // 12.5 rounds to the even 12, 37.5 to 38.
    for (const Case& c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{8, 8, 100}, Case{5, 0, 0}}) {
        // A category's percentage is a whole number: 3 of 8 is 37.5 and becomes 38. The case 5 of
        // 0 would divide by zero without the rule for an empty total.
        Category category;
        category.UserAchievementPoints = c.user;
        category.TotalAchievementPoints = c.total;
        EXPECT_EQ(category.ProgressPercent(), c.percent) << c.user << "/" << c.total;
    }
    struct AchievementCase {
        std::int64_t progress;
        std::int64_t goal;
        float percent;
    };
    // An achievement's percentage is a float and keeps its fraction, so 3 of 8 stays 37.5. One
    // third has no exact float, hence the tolerant comparison below.
    for (const auto& c : {AchievementCase{3, 8, 37.5f}, AchievementCase{1, 3, 100.0f / 3.0f},
                          AchievementCase{4, 0, 0.0f}}) {
        Achievement achievement;
        achievement.Progress = c.progress;
        achievement.Goal = c.goal;
        EXPECT_FLOAT_EQ(achievement.ProgressPercent(), c.percent) << c.progress << "/" << c.goal;
    }
    Achievements::StageConfig stage;
    // Only the points are set, so the percentage rests on the defaults of the other fields and
    // must be 0.
    stage.Points = 10;
    EXPECT_EQ(stage.ProgressPercent(), 0);
}

TEST(AchievementsModelTest, AnAchievementIsUnlockedWhenItsPointsAreReached) {
    EXPECT_TRUE(Read<Achievement>(R"({"pointsTotal": 300, "pointsAchieved": 300})").IsUnlocked());
    EXPECT_FALSE(Read<Achievement>(R"({"pointsTotal": 300, "pointsAchieved": 299})").IsUnlocked());
    // An empty record has 0 of 0 points, which counts as reached.
    EXPECT_TRUE(Read<Achievement>("{}").IsUnlocked());
}

TEST(AchievementsModelTest, ShopItemLimitsComeFromMaximumAndBought) {
    // A maximum of 0 means no limit, however many were bought.
    const auto unlimited = Read<ShopItem>(R"({"id": 1, "maximum": 0, "bought": 4})");
    EXPECT_FALSE(unlimited.IsAmountLimited());
    const auto soldOut = Read<ShopItem>(R"({"id": 2, "maximum": 3, "bought": 3,
        "requirements": {"achievementRank": 4}})");
    EXPECT_TRUE(soldOut.IsAmountLimited());
    // "maximum" lands in AmountAvailable, which is thus the total and not the rest: what is left
    // is 3 - 3 = 0.
    EXPECT_EQ(soldOut.AmountAvailable - soldOut.AmountBought, 0);
    EXPECT_EQ(soldOut.Requirements.AchievementRank, 4);
}

TEST(AchievementsModelTest, AMemberThatFailsIsSkippedAndTheOthersAreRead) {
    // Errors are expected here, so a reporter that ignores them takes over. It is shared by the
    // whole program and is put back right after the read.
    json::SetMemberErrorReporter([](const std::string&, const std::string&, const std::string&) {});
    // "two" is no number, so the stage keeps its default 0. The "x" is dropped from the list while
    // 1 and 2 stay in order, and the null leaves the optional rate empty.
    const auto achievement = Read<Achievement>(
        R"({"achievementSlug": "a", "stage": "two", "goal": 8, "openStages": [1, "x", 2],
            "finishingRate": null})");
    json::SetMemberErrorReporter({});
    EXPECT_EQ(achievement.AchievementSlug, "a");
    EXPECT_EQ(achievement.Stage, 0);
    EXPECT_EQ(achievement.Goal, 8);
    EXPECT_EQ(achievement.OpenStages, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(achievement.FinishingRate.has_value());
}

class AchievementsRequestTest : public apitest::ApiTest {
protected:
    template <class R>
    static std::function<void()> Call(std::shared_ptr<R> request) {
        // Hides the request's type so that different requests fit into one table. The lambda holds
        // a share of the request, which keeps it alive until the table is gone.
        return [request] { request->Request(); };
    }
};

TEST_F(AchievementsRequestTest, BodiesCarryOnlyTheirFields) {
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* url;
        std::vector<std::string> keys;
    };
    // The keys are listed alphabetically because the sent ones are sorted before the comparison.
    // The lists are complete: an extra key fails, so a collect without a game must leave gameSlug
    // out and not send it empty.
    const std::vector<Case> cases = {
        {"overview",
         Call(std::make_shared<Achievements::UserOverviewRequest>()),
         "https://api.test.invalid/achievements/user/overview",
         {"deviceId", "sessionId"}},
        {"category",
         Call(std::make_shared<Achievements::UserCategoryRequest>("features")),
         "https://api.test.invalid/achievements/user/category",
         {"deviceId", "sessionId", "slug"}},
        {"collect without a game",
         Call(std::make_shared<Achievements::UserRewardsCollectRequest>("first-spin", "")),
         "https://api.test.invalid/achievements/user/stages/collect",
         {"achievementSlug", "deviceId", "sessionId"}},
        {"collect of a game",
         Call(std::make_shared<Achievements::UserRewardsCollectRequest>("hunter",
                                                                        "book-of-vantaro")),
         "https://api.test.invalid/achievements/user/stages/collect",
         {"achievementSlug", "deviceId", "gameSlug", "sessionId"}},
        {"shop data",
         Call(std::make_shared<Achievements::ShopDataRequest>()),
         "https://api.test.invalid/premiumshop/items",
         {"currency", "deviceId", "sessionId"}},
        {"purchase",
         Call(std::make_shared<Achievements::ShopPurchaseRequest>(5000000000LL)),
         "https://api.test.invalid/premiumshop/bookItem",
         {"deviceId", "itemId", "sessionId"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        loop.RunFrames(2);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().url, c.url);
        auto keys = json::Value::Parse(sent.back().body).Keys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, c.keys);
        // Answers the call before the next case sends its own, so that no more than one is open at
        // a time.
        AnswerJson(R"({"status": 200})");
    }
    // The sent calls keep the order of the table: 2 is the collect without a game, 4 the shop
    // data, 5 the purchase. A case inserted before them shifts these numbers.
    const auto collect = json::Value::Parse(sent[2].body);
    EXPECT_EQ(collect["achievementSlug"].AsString(), "first-spin");
    EXPECT_EQ(json::Value::Parse(sent[4].body)["currency"].AsString(), "achievement-gems");
    // This id is above 2147483647, so it would be damaged anywhere on its way that holds it in 32
    // bits.
    EXPECT_EQ(json::Value::Parse(sent[5].body)["itemId"].AsInt64(), 5000000000LL);
}

}  // namespace
}  // namespace achievementsmodeltest
