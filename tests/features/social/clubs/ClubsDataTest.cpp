// The clubs records: enumerations by name, wire text and number, the null rank, the vault
// stages, the current task, the rank and unlock texts, the share order, the logo replacer,
// the message slug and the vault's chips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/social/clubs/ClubsFixture.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace clubstest {
namespace {

using Clubs::ClubChallenge;
using Clubs::Task;
using Clubs::UnlockFeature;
using platform::engine::Object;

// Adds a small table of club texts to ClubsTest, so that the records' descriptions can be compared
// as finished sentences and not as slugs.
class ClubsDataTest : public ClubsTest {
protected:
    // Runs before each test. The manager's object stays inactive until the table is set, because
    // the manager has to find the texts when it starts; the frame afterwards lets it finish. A
    // test that expects another text needs its line in this table.
    ClubsDataTest() {
        Object& texts = Scene().CreateObject("Localization");
        texts.SetActive(false);
        texts.AddComponent<core::l10n::LocalizationManager>().textMappingFallback =
            "[clubs]\nrank_title = Rank {number}\n"
            "rank_reward_club_user_increase = {number} more places\n"
            "rank_reward_club_logo_set = {number} new logo\n"
            "rank_reward_club_logo_set_multi = {number} new logos\n"
            "rank_reward_club_rudevav_stage = A bigger rudevav\n"
            "task_type_desc_spincount = Spin {goal} times\n"
            "task_type_desc_winspecialcount = Land {specialWinTextWithAmount}\n"
            "task_type_win_size_mega = mega wins\n";
        texts.SetActive(true);
        loop.RunFrame();
    }
};

// A task type may arrive as hyphenated wire text, as the enumerator's name in other casing, or as
// its number, so 4 is WinStreakCount. Hyphenated text has to match in case, which is why
// Spin-Count fails, and 11 and -1 lie outside the enumeration.
TEST_F(ClubsDataTest, EnumerationsReadFromTheirNameWireTextOrNumber) {
    struct Case {
        const char* value;
        // False means that the value is rejected: an error is logged and the type stays at its
        // default, SpinCount.
        bool read;
        Task::TaskTypes type;
    };
    const Case cases[] = {
        {R"("spin-count")", true, Task::TaskTypes::SpinCount},
        {R"("SpinMinBetCount")", true, Task::TaskTypes::SpinMinBetCount},
        {R"("betsum")", true, Task::TaskTypes::BetSum},
        {R"("winspecialstudiotwocount")", true, Task::TaskTypes::WinSpecialStudioTwoCount},
        {R"("vovedaro-chest-task-count")", true, Task::TaskTypes::VovedaroChestTaskCount},
        {"4", true, Task::TaskTypes::WinStreakCount},
        {R"("Spin-Count")", false, Task::TaskTypes::SpinCount},
        {"11", false, Task::TaskTypes::SpinCount},
        {"-1", false, Task::TaskTypes::SpinCount},
    };
    for (const auto& c : cases) {
        // Logged searches the collected lines, so an error from an earlier case would otherwise
        // count for this one.
        lines.clear();
        const auto task = json::Parse<Task>(
            std::string(R"({"taskId": 7, "type": )") + c.value + R"(, "status": "Collectable"})",
            "test");
        EXPECT_EQ(task.type, c.type) << c.value;
        // The id stands before the type and the status after it. Both must be read even when the
        // type is bad, so that one unknown value does not cost the whole task.
        EXPECT_EQ(task.taskId, 7) << c.value;
        EXPECT_EQ(task.status, Task::TaskStatus::Collectable) << c.value;
        EXPECT_EQ(Logged("Error deserializing property"), !c.read) << c.value;
    }
    // The wire text need not resemble the enumerator: club-rudevav-stage stands for ClubRudevav.
    // The stage arrives as a number, and 2 is Large.
    const auto unlock =
        json::Parse<UnlockFeature>(R"({"type": "club-rudevav-stage", "rudevavStage": 2})", "t");
    EXPECT_EQ(unlock.type, UnlockFeature::FeatureType::ClubRudevav);
    EXPECT_EQ(unlock.rudevavStage, UnlockFeature::RudevavType::Large);
}

// ReadInto updates an existing record. A null rank is skipped without an error and the held 3
// stays, while the name and logo beside it are taken over; a later real value, 4, replaces it.
TEST_F(ClubsDataTest, ANullRankKeepsTheHeldValueWithoutAnError) {
    Clubs::Club club;
    club.rank = 3;
    json::ReadContext context{"test"};
    json::ReadInto(json::Value::Parse(R"({"rank": null, "name": "N", "logo": "l2"})"), club,
                   context);
    EXPECT_EQ(club.rank, 3);
    EXPECT_EQ(club.name, "N");
    EXPECT_EQ(club.PureLogoSlug(), "l2");
    EXPECT_FALSE(Logged("Error deserializing property"));
    json::ReadInto(json::Value::Parse(R"({"rank": 4})"), club, context);
    EXPECT_EQ(club.rank, 4);
}

// With four tasks each finished one raises the stage by one, from 1 at 0/4 to 4 at 3/4. At 4/4 the
// stage stays at 4, as there is no fifth image. A total of 0 gives stage 1 and progress 0 even
// with 3 finished, so nothing is divided by zero.
TEST_F(ClubsDataTest, TheVaultStageFollowsTheQuartersOfFinishedTasks) {
    struct Case {
        int finished;
        int total;
        int stage;
        float progress;
    };
    const Case cases[] = {{0, 4, 1, 0.0f}, {1, 4, 2, 0.25f}, {2, 4, 3, 0.5f}, {3, 4, 4, 0.75f},
                          {4, 4, 4, 1.0f}, {0, 0, 1, 0.0f},  {3, 0, 1, 0.0f}};
    for (const auto& c : cases) {
        ClubChallenge challenge;
        challenge.taskFinished = c.finished;
        challenge.taskTotal = c.total;
        EXPECT_EQ(challenge.VaultStyling(), c.stage) << c.finished << "/" << c.total;
        EXPECT_FLOAT_EQ(challenge.ChallengeProgress(), c.progress);
        // The stage is also the number in both image addresses, so a stage outside 1 to 4 would
        // ask for an image that is not covered here.
        const std::string stage = std::to_string(c.stage);
        EXPECT_EQ(challenge.ClosedVaultImageAddress(), "clubs/challenge/vault/img_safe_" + stage);
        EXPECT_EQ(challenge.OpenVaultImageAddress(),
                  "clubs/challenge/vault/img_safe_" + stage + "_open");
    }
}

// Collectable tasks win over running ones wherever they stand: in Collected, Running, Collectable
// the third is current, although the second is running. Within one status the first in the list
// wins. With only collected, locked or expired tasks there is no current one.
TEST_F(ClubsDataTest, TheCurrentTaskIsTheFirstCollectableElseTheFirstRunning) {
    struct Case {
        std::vector<Task::TaskStatus> statuses;
        int current;  // task id, 0 for none
        bool collectable;
    };
    using S = Task::TaskStatus;
    const Case cases[] = {
        {{S::Collected, S::Running, S::Collectable}, 3, true},
        {{S::Collectable, S::Running, S::Collectable}, 1, true},
        {{S::Collected, S::Running, S::Running}, 2, false},
        {{S::Collected, S::Locked, S::Expired}, 0, false},
        {{}, 0, false},
    };
    for (const auto& c : cases) {
        ClubChallenge challenge;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            auto task = std::make_shared<Task>();
            // Ids start at 1, which leaves 0 free to mean that no task is current.
            task->taskId = static_cast<int>(i) + 1;
            task->status = c.statuses[i];
            challenge.tasks.push_back(task);
        }
        const auto current = challenge.CurrentTask();
        EXPECT_EQ(current ? current->taskId : 0, c.current);
        EXPECT_EQ(challenge.HasCollectableRewards(), c.collectable);
        // Id 2 exists only when the case has at least two tasks; for the empty list the lookup has
        // to return null.
        EXPECT_EQ(challenge.GetTaskById(2) != nullptr, c.statuses.size() >= 2);
    }
}

// Ranks above zero are written in Roman numerals, while zero and below both read Rank 0. The
// second part covers the texts of the unlocks, the third places ranks and levels on a rank path.
TEST_F(ClubsDataTest, RankAndUnlockTexts) {
    struct RankCase {
        int rank;
        std::string name;
    };
    for (const auto& c : {RankCase{0, "Rank 0"}, RankCase{-2, "Rank 0"}, RankCase{4, "Rank IV"},
                          RankCase{9, "Rank IX"}}) {
        Clubs::ClubRank rank;
        rank.rank = c.rank;
        EXPECT_EQ(rank.RankName(), c.name);
        // The icon takes the number as it is, without the floor used for the name: rank -2 is
        // named Rank 0 but asks for icon_-2.
        EXPECT_EQ(rank.RankIconAddress(), "clubs/rank/icons/icon_" + std::to_string(c.rank));
    }
    struct UnlockCase {
        const char* json;
        std::string description;
        std::string icon;
    };
    // A reward has either a text or an icon here, and the other is empty. Logos are counted, and
    // only exactly one uses the singular, so an empty set reads 0 new logos. For the rudevav,
    // stage 0 shows the small logo and the later stages show a text.
    const UnlockCase unlocks[] = {
        {R"({"type": 0, "userIncrease": 5})", "5 more places", ""},
        {R"({"type": 1, "logoSetLogos": ["a"]})", "1 new logo", ""},
        {R"({"type": 1, "logoSetLogos": ["a", "b", "c"]})", "3 new logos", ""},
        {R"({"type": 1, "logoSetLogos": []})", "0 new logos", ""},
        {R"({"type": 2, "rudevavStage": 0})", "", "clubs/rudevav/logo_small"},
        {R"({"type": 2, "rudevavStage": 1})", "A bigger rudevav", ""},
        {R"({"type": 2, "rudevavStage": 2})", "A bigger rudevav", ""},
    };
    for (const auto& c : unlocks) {
        const auto unlock = json::Parse<UnlockFeature>(c.json, "test");
        EXPECT_EQ(unlock.RewardDescription(), c.description) << c.json;
        EXPECT_EQ(unlock.RewardIconAddress(), c.icon) << c.json;
    }
    Take(StateJson(0, "a", "[]", R"("RankPath": [{"rank": 1, "levelMin": 1, "levelMax": 5},
        {"rank": 2, "levelMin": 6, "levelMax": 10}, {"rank": 3, "levelMin": 11}])"));
    struct StatusCase {
        int rank;
        Clubs::ClubRank::Status status;
    };
    // The status is relative to the player's own club, whose rank is 2 as the last check of this
    // test confirms: 1 is past, 2 current and 3 future.
    for (const auto& c : {StatusCase{1, Clubs::ClubRank::Status::Past},
                          StatusCase{2, Clubs::ClubRank::Status::Current},
                          StatusCase{3, Clubs::ClubRank::Status::Future}}) {
        EXPECT_EQ(feature->GetRankFromIndex(c.rank)->RankStatus(), c.status);
    }
    // The state sends three ranks, and the feature puts a rank 0 in front of them, which makes
    // four. Its levelMax is 1, yet level 1 itself already belongs to rank 1.
    EXPECT_EQ(feature->AllRanks().size(), 4u);
    EXPECT_EQ(feature->AllRanks()[0]->levelMax, 1);
    // Level 0 has no rank, so callers have to expect null. The upper limit is inclusive, so level
    // 10 is still rank 2, and the last rank has no levelMax and takes all levels from 11, such as
    // 400.
    EXPECT_EQ(feature->GetClubRankFromLevel(0), nullptr);
    EXPECT_EQ(feature->GetClubRankFromLevel(1)->rank, 1);
    EXPECT_EQ(feature->GetClubRankFromLevel(10)->rank, 2);
    EXPECT_EQ(feature->GetClubRankFromLevel(400)->rank, 3);
    EXPECT_EQ(feature->MyClub()->Rank()->rank, 2);
}

// The expected text formats 250 with the same ToChipString call as the description, so the test
// fixes where the goal goes and not how the number is written.
TEST_F(ClubsDataTest, TaskDescriptionsNameTheTypeAndFillTheGoal) {
    Task spins(1, 0, Task::TaskTypes::SpinCount, "", std::nullopt, 250);
    EXPECT_EQ(
        spins.Description(),
        "Spin " + core::l10n::CoreExtensionMethods::ToChipString(250, false, true) + " times");
    Task::Cond mega;
    // WinType selects the text task_type_win_size_mega, although the value is capitalized and the
    // key is not. The goal and that text together fill the one placeholder: 3 and "mega wins".
    mega.WinType = "Mega";
    Task special(2, 1, Task::TaskTypes::WinSpecialCount, "", mega, 3);
    EXPECT_EQ(special.Description(), "Land 3 mega wins");
}

// Winners come first, c with 10 before f with 5. Next comes b, whose Winner is an explicit false,
// ahead of d, which has no Winner field, although d has 50 chips and b only 30. Chips decide only
// within a group: d, then a and e with 10 each in wire order, which needs a stable sort.
TEST_F(ClubsDataTest, SharesListWinnersFirstThenByChipsKeepingWireOrderForTies) {
    const auto payout = json::Parse<Clubs::Rudevav::Payout>(
        R"({"userShares": [{"userId": "a", "chipAmount": 10}, {"userId": "b", "chipAmount": 30,
            "Winner": false}, {"userId": "c", "chipAmount": 10, "Winner": true},
            {"userId": "d", "chipAmount": 50}, {"userId": "e", "chipAmount": 10},
            {"userId": "f", "chipAmount": 5, "Winner": true}]})",
        "test");
    std::vector<std::string> order;
    for (const auto& share : payout.UserShares()) {
        order.push_back(share.userId);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"c", "f", "b", "d", "a", "e"}));
    EXPECT_EQ(payout.userShares[0].userId, "a");  // the record stays in wire order

    Clubs::Rudevav rudevav;
    rudevav.payout = payout;
    // A player who is not among the shares gets 0 and not an error; once listed, the share's own
    // amount is returned.
    EXPECT_EQ(rudevav.MyShare(), 0);
    rudevav.payout.userShares.push_back({Me, 77, std::nullopt});
    EXPECT_EQ(rudevav.MyShare(), 77);
}

// The keyword may stand anywhere in the description. It changes only what LogoSlug returns;
// PureLogoSlug keeps the club's own choice. A missing or empty description leaves the logo alone.
TEST_F(ClubsDataTest, APartnerKeywordInTheDescriptionReplacesTheLogo) {
    // Uses the first entry of the real table, keyword first and logo second, so the test holds
    // when the partners change. The table must not be empty, and no keyword may occur in the
    // sample text without a partner.
    const auto& partner = Clubs::LogoReplacers().front();
    struct Case {
        std::optional<std::string> description;
        std::string logo;
    };
    const Case cases[] = {
        {std::nullopt, "own"},
        {std::string(), "own"},
        {"we are " + partner.first + "!", partner.second},
        {"no partner here", "own"},
    };
    for (const auto& c : cases) {
        Clubs::Club club;
        club.SetLogoSlug("own");
        club.description = c.description;
        EXPECT_EQ(club.LogoSlug(), c.logo) << c.description.value_or("<none>");
        EXPECT_EQ(club.PureLogoSlug(), "own");
    }
}

// A slug has its hyphens turned into underscores, to match the form of the text keys, and a
// missing one stays missing. The vault's chips are 0 both without a chips reward and without a
// rewards list, and only the trace tells the two apart.
TEST_F(ClubsDataTest, MessageSlugsAndVaultChips) {
    Clubs::Message message;
    EXPECT_EQ(message.Slug(), std::nullopt);
    message.slug = "club-rank-level-up";
    EXPECT_EQ(message.Slug(), "club_rank_level_up");

    struct Case {
        const char* rewards;
        std::int64_t chips;
        // Part of the expected trace, or null when the chips are found and nothing may be traced.
        const char* trace;
    };
    const Case cases[] = {
        {R"({"rewards": [{"type": "jokers", "amount": "3"}, {"type": "Chips", "amount": "500"}]})",
         500, nullptr},
        {R"({"rewards": [{"type": "jokers", "amount": "3"}]})", 0, "Vault has no chips rewards"},
        {R"({})", 0, "Vault ChipReward was requested with _serializedRewards is null"},
    };
    std::vector<std::string> traces;
    // Collects the traces in place of the real hook. The lambda holds a reference to the local
    // vector, so it may stay installed only while this test runs.
    foundation::Log::BugsnagTraceImpl = [&](const std::string& type, const std::string& text) {
        traces.push_back(type + ": " + text);
    };
    for (const auto& c : cases) {
        traces.clear();
        const auto vault = json::Parse<Clubs::Vault>(c.rewards, "test");
        EXPECT_EQ(vault.ChipsReward(), c.chips) << c.rewards;
        EXPECT_EQ(traces.size(), c.trace ? 1u : 0u) << c.rewards;
        // The count was checked without stopping the test, so the vector may still be empty here
        // and is tested before its first entry is read.
        if (c.trace && !traces.empty()) {
            EXPECT_NE(traces[0].find(c.trace), std::string::npos) << traces[0];
        }
    }
    // Removes the hook before traces goes out of scope; a later trace from another test would
    // otherwise write to a vector that no longer exists.
    foundation::Log::BugsnagTraceImpl = {};
}

}  // namespace
}  // namespace clubstest
