// The chat message views' decisions: a chip share's look by status, the block end against the
// expiry, the special system message's icons and placeholders, and a finished task read from
// the message's values.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/social/clubs/ChatMessageRules.h"
#include "features/social/clubs/ClubsData.h"
#include "foundation/json/JsonValue.h"

namespace clubstest {
namespace {

namespace Clubs = features::social::Clubs;
namespace ChatRules = Clubs::ChatMessageRules;
using Status = Clubs::Message::MessageRewardStatus;
using foundation::json::Value;

// A fixed time in seconds. The block and expiry times below are offsets from it, so no result
// depends on the real clock.
constexpr std::int64_t ChatMessageRulesTestNow = 1'800'000'000;

// The status selects the visible part, the countdown's target, the second text and the button's
// text together. A message without a status must look exactly like an Unauthorized one.
TEST(ChatMessageRulesTest, AChipShareLooksByItsRewardStatus) {
    struct Case {
        std::optional<Status> status;
        bool collectable, blocked, expired, dash;
        ChatRules::Countdown countdown;
        std::string text2;
        std::string button;
    };
    const std::string desc = "clubs.chat_system_message_bonus_given_desc";
    // The dash goes with Countdown::None in each row, so a share shows either a running time or a
    // dash. Collected and Expired share the expired part and differ just in the button key, which
    // is empty for the other statuses.
    const std::vector<Case> cases = {
        {Status::Collectable, true, false, false, false, ChatRules::Countdown::Collect, desc, ""},
        {Status::Blocked, false, true, false, false, ChatRules::Countdown::Block, desc, ""},
        {Status::Unauthorized, false, false, false, true, ChatRules::Countdown::None,
         "clubs.chat_system_message_bonus_given", ""},
        {std::nullopt, false, false, false, true, ChatRules::Countdown::None,
         "clubs.chat_system_message_bonus_given", ""},
        {Status::Collected, false, false, true, true, ChatRules::Countdown::None, desc,
         "clubs.chat_reward_collected"},
        {Status::Expired, false, false, true, true, ChatRules::Countdown::None, desc,
         "clubs.chat_reward_expired"},
    };
    for (const auto& c : cases) {
        Clubs::Message message;
        message.RewardStatus = c.status;
        const auto look = ChatRules::ChipShare(message);
        // The status is optional, so it is tested before it is read, and the row without one is
        // labelled "none".
        const std::string what = c.status ? std::to_string(static_cast<int>(*c.status)) : "none";
        EXPECT_EQ(look.collectable, c.collectable) << what;
        EXPECT_EQ(look.blocked, c.blocked) << what;
        EXPECT_EQ(look.expired, c.expired) << what;
        EXPECT_EQ(look.dashedCountdown, c.dash) << what;
        EXPECT_EQ(look.countdown, c.countdown) << what;
        EXPECT_EQ(look.text2Slug, c.text2) << what;
        EXPECT_EQ(look.buttonKey, c.button) << what;
    }
}

// AfterBlock returns the status to change to, and an empty result means that the message stays as
// it is. The expiry matters once the block is over: if it has passed too, the share goes straight
// to Expired without being collectable in between.
TEST(ChatMessageRulesTest, AnEndedBlockTurnsCollectableUnlessTheExpiryPassedToo) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> blocked;
        std::optional<std::int64_t> expired;
        std::optional<Status> after;
    };
    // The third row sets the block end equal to the current time, which already counts as over. A
    // missing block end leaves the status alone, and a missing expiry never blocks the change to
    // Collectable.
    const std::vector<Case> cases = {
        {"still blocked", ChatMessageRulesTestNow + 5, ChatMessageRulesTestNow + 100, std::nullopt},
        {"no block end", std::nullopt, ChatMessageRulesTestNow + 100, std::nullopt},
        {"block over, expiry ahead", ChatMessageRulesTestNow, ChatMessageRulesTestNow + 100,
         Status::Collectable},
        {"block over, expiry passed", ChatMessageRulesTestNow - 10, ChatMessageRulesTestNow - 1,
         Status::Expired},
        {"block over, no expiry", ChatMessageRulesTestNow - 10, std::nullopt, Status::Collectable},
    };
    for (const auto& c : cases) {
        // RewardStatus is left unset, so the results here come from the two times alone.
        Clubs::Message message;
        message._rewardBlocked = c.blocked;
        message._rewardExpired = c.expired;
        EXPECT_EQ(ChatRules::AfterBlock(message, ChatMessageRulesTestNow), c.after) << c.what;
    }
    // The remaining time is the plain difference in seconds, 61 here. Without an end time the
    // result is empty, not 0, so a caller can tell "no end" from "just ended".
    EXPECT_EQ(ChatRules::SecondsLeft(ChatMessageRulesTestNow + 61, ChatMessageRulesTestNow), 61);
    EXPECT_EQ(ChatRules::SecondsLeft(std::nullopt, ChatMessageRulesTestNow), std::nullopt);
}

// The amount comes from one reward entry, and the entries are neither summed nor taken blindly
// from the front.
TEST(ChatMessageRulesTest, AShareCountsItsFirstChipsReward) {
    Clubs::Message message;
    // A message without rewards counts as 0 chips.
    EXPECT_EQ(ChatRules::ShareChips(message), 0);
    // The joker entry comes first to show that other types are skipped. The second chips entry
    // shows that the search stops at the first match: 2500, not 9000 or the sum of 11500.
    for (const auto& [type, amount] : std::vector<std::pair<const char*, const char*>>{
             {"jokers", "5"}, {"chips", "2500"}, {"chips", "9000"}}) {
        core::data::SerializedReward reward;
        reward.Type = type;
        reward.Amount = amount;
        message.rewards.push_back(reward);
    }
    EXPECT_EQ(ChatRules::ShareChips(message), 2500);
}

// The slug decides which field of the values is read and under which placeholder name it goes into
// the text.
TEST(ChatMessageRulesTest, SpecialMessagesGetTheirIconAndPlaceholders) {
    struct Case {
        std::string slug;
        std::string values;
        std::string icon;
        std::vector<std::pair<std::string, std::string>> replacements;
        std::string up;
    };
    // The three league slugs share one icon, and just promotion and relegation add an up or down
    // indicator. The number 4 under "hits" arrives as the text "4". The two wins have no icon;
    // their type is appended to "clubs.task_type_win_size_" and then translated, so "mega" ends up
    // as "[clubs.task_type_win_size_mega]".
    const std::vector<Case> cases = {
        {"league_promotion",
         R"({"new": "gold"})",
         "clubs/icons/chat/special_logos/my_rudevav_league",
         {{"newLeagueName", "gold"}},
         "clubs/icons/league/ico_up"},
        {"league_relegation",
         R"({"new": "iron"})",
         "clubs/icons/chat/special_logos/my_rudevav_league",
         {{"newLeagueName", "iron"}},
         "clubs/icons/league/ico_down"},
        {"league_daily_winner", "{}", "clubs/icons/chat/special_logos/my_rudevav_league", {}, ""},
        {"symbols_book_finish",
         R"({"title": "Jungle"})",
         "clubs/icons/chat/special_logos/symbols",
         {{"bookName", "Jungle"}},
         ""},
        {"symbols_chapter_finish",
         R"({"title": "One"})",
         "clubs/icons/chat/special_logos/symbols",
         {{"chapterName", "One"}},
         ""},
        {"journey_finish",
         R"({"map": "Alps"})",
         "clubs/icons/chat/special_logos/rudevav_journey",
         {{"mapName", "Alps"}},
         ""},
        {"pjp_drawing_hits",
         R"({"hits": 4})",
         "clubs/icons/chat/special_logos/my_rudevav",
         {{"amount", "4"}},
         ""},
        {"game_win_special",
         R"({"game": "lucky-sevens", "type": "mega"})",
         "",
         {{"game", "Name of lucky-sevens"},
          {"specialWinTextWithAmount", "[clubs.task_type_win_size_mega]"}},
         ""},
        {"game_win_special",
         R"({"game": "", "type": "big"})",
         "",
         {{"game", ""}, {"specialWinTextWithAmount", "[clubs.task_type_win_size_big]"}},
         ""},
    };
    for (const auto& c : cases) {
        // The first function looks up a game's name and the second translates a key. Both stubs
        // wrap their argument visibly, so the expected texts reveal which one was called and with
        // what. For the empty game slug the name stays empty instead of "Name of ", so the
        // lookup's text is not used there.
        const auto look = ChatRules::Special(
            c.slug, Value::Parse(c.values),
            [](const std::string& slug) { return "Name of " + slug; },
            [](const std::string& key) { return "[" + key + "]"; });
        EXPECT_EQ(look.icon, c.icon) << c.slug;
        // The pairs are compared as a list, so their order matters as well as their content.
        EXPECT_EQ(look.replacements.ReplacementKeys(), c.replacements) << c.slug;
        EXPECT_EQ(look.upIndicator, c.up) << c.slug;
    }
    // The league's own icon is built from the "new" value. Both lookups are passed empty here, so
    // the league messages must get by without them.
    EXPECT_EQ(ChatRules::Special("league_promotion", Value::Parse(R"({"new": "gold"})"), {}, {})
                  .leagueIcon,
              "clubs/icons/league/gold");
}

// The task type is matched after its dashes are dropped, so "spin-min-bet-count" finds
// SpinMinBetCount.
TEST(ChatMessageRulesTest, AFinishedTaskIsReadFromTheValuesWithItsTypeWithoutDashes) {
    const auto task = ChatRules::FinishedTask(Value::Parse(
        R"({"taskId": 7, "position": 2, "type": "spin-min-bet-count", "game": "lucky-sevens",
            "conditions": {"MinBet": 5000}, "goal": 120})"));
    // The checks below dereference the optional, so the test has to stop here if no task was read.
    ASSERT_TRUE(task.has_value());
    EXPECT_EQ(task->taskId, 7);
    EXPECT_EQ(task->position, 2);
    EXPECT_EQ(task->type, Clubs::Task::TaskTypes::SpinMinBetCount);
    EXPECT_EQ(task->gameSlug, "lucky-sevens");
    ASSERT_TRUE(task->_conditions.has_value());
    EXPECT_EQ(task->_conditions->MinBet, 5000);
    EXPECT_EQ(task->_goal, 120);
    // An unknown type such as "dance" gives no task at all, even though the id is valid.
    EXPECT_FALSE(ChatRules::FinishedTask(Value::Parse(R"({"taskId": 7, "type": "dance"})")));
}

}  // namespace
}  // namespace clubstest
