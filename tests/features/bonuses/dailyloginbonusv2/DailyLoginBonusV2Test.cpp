// The second daily login bonus: reading its answers (calendar order, statuses in any letter
// case, bad day keys), the scroll durations by day and the header texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"
#include "features/bonuses/dailyloginbonusv2/MainScene.h"
#include "foundation/json/JsonMapping.h"

namespace dailyloginbonusv2test {
namespace {

namespace V2 = features::bonuses::DailyLoginBonusV2;

// Parses the text as it is, without the raw rewrite that the first bonus needs.
V2::RequestDataResponse Read(const std::string& text) {
    return foundation::json::Parse<V2::RequestDataResponse>(text, "login-bonus/get");
}

TEST(DailyLoginBonusV2Test, TheCalendarKeepsTheAnswersOrderAndReadsStatusesInAnyCase) {
    // The keys 9, 2 and 5 are in neither rising nor falling order, so a sorted container would
    // fail the checks below. Day 5 has a number as its status and no reward; it is kept and read
    // as Locked.
    const auto answer = Read(R"({"status": 200, "data": {"currentDay": 3, "rewards": {
        "9": {"reward": {"type": "chips", "amount": "10"}, "status": "COLLECTED"},
        "2": {"reward": {"type": "joker", "amount": "1"}, "status": "collectable"},
        "5": {"status": 2}}}})");
    ASSERT_TRUE(answer.Data);
    const auto& entries = answer.Data->Rewards.Entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, 9);
    EXPECT_EQ(entries[1].first, 2);
    EXPECT_EQ(entries[2].first, 5);
    EXPECT_EQ(entries[0].second.Status, V2::RewardStatus::Collected);
    EXPECT_EQ(entries[1].second.Status, V2::RewardStatus::Collectable);
    EXPECT_EQ(entries[2].second.Status, V2::RewardStatus::Locked);
    EXPECT_TRUE(answer.Data->HasCollectable());
}

TEST(DailyLoginBonusV2Test, BadInputNeverMakesADayCollectable) {
    // A key that is not a number, an unknown status and missing rewards. Each still gives data, so
    // one bad part does not lose the answer, but none may offer a collect.
    const std::vector<std::string> answers = {
        R"({"data": {"rewards": {"one": {"status": "collectable"}}}})",
        R"({"data": {"rewards": {"1": {"status": "ready"}}}})",
        R"({"data": {"currentDay": 2}})",
    };
    for (const auto& text : answers) {
        const auto answer = Read(text);
        ASSERT_TRUE(answer.Data) << text;
        EXPECT_FALSE(answer.Data->HasCollectable()) << text;
    }
    EXPECT_FALSE(Read(R"({"status": 200})").Data);
}

TEST(DailyLoginBonusV2Test, TheScrollTakesLessTimeTheLaterTheDay) {
    // The time drops by half a second after every fifth day, and the pairs test both sides of each
    // step: day 5 takes 2 s and day 6 takes 1.5 s. From day 21 on it stays at 0.
    const std::pair<int, double> cases[] = {{1, 2},  {5, 2},    {6, 1.5},  {10, 1.5}, {11, 1},
                                            {15, 1}, {16, 0.5}, {20, 0.5}, {21, 0},   {40, 0}};
    for (const auto& [day, seconds] : cases) {
        EXPECT_DOUBLE_EQ(V2::MainScene::ScrollDuration(day), seconds) << day;
    }
}

TEST(DailyLoginBonusV2Test, TheHeaderPicksItsSlugsByDayAndMultiplier) {
    // Stands in for the translation and shows which slug and amount were asked for. The part up to
    // the first dot is cut off; without a dot, npos + 1 wraps to 0 and the whole slug stays.
    const auto translate = [](std::string_view slug, const std::string& amount) {
        return std::string(slug.substr(slug.find('.') + 1)) + "[" + amount + "]";
    };
    struct Case {
        bool possible;
        int day;
        int required;
        std::string expected;
    };
    // The space before the number is inside the bold tag and belongs to the expected text.
    const std::string three = "<color=#FFDE3B><B> 3</B></color>";
    const std::string one = "<color=#FFDE3B><B> 1</B></color>";
    const std::string seven = "<color=#FFDE3B><B> 7</B></color>";
    // Without a possible multiplier only the current day counts. With one, the first part takes
    // the required logins and the second the day, so day 3 of 7 gives 7 and then 3. The singular
    // first part gets no amount.
    const Case cases[] = {
        {false, 3, 7, "phase_info2_plural[" + three + "]"},
        {false, 1, 7, "phase_info2_singular[" + one + "]"},
        {true, 3, 7, "status_info1_plural[" + seven + "] status_info2_plural[" + three + "]."},
        {true, 1, 1, "status_info1_singular[] status_info2_singular[" + one + "]."},
    };
    for (const auto& c : cases) {
        V2::Data data;
        data.MultiplierPossible = c.possible;
        data.CurrentDay = c.day;
        data.RequiredLoginsForMultiplier = c.required;
        EXPECT_EQ(V2::MainScene::HeaderText(data, translate), c.expected) << c.day;
    }
}

}  // namespace
}  // namespace dailyloginbonusv2test
