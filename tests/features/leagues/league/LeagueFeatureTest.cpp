// The league's state as heartbeats write it: unusable blocks that change nothing, the previous
// season and the finale it asks for, the progressions, the season's times, the levels of an
// administrator, and the collect call's answer.

#include "features/leagues/league/LeagueFeature.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "features/leagues/league/LeagueData.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace leaguefeaturetest {
namespace {

using features::leagues::League::Feature;
using Progression = Feature::Progression;
namespace json = foundation::json;

constexpr std::int64_t Start = 1700000000;
// The season lasts seven days, the length that the TimeSpan and progress checks count on.
constexpr std::int64_t End = Start + 7 * 86400;

// Puts the given text into the answer unchanged, so a test can also pass something that is no
// object, such as null or an array.
std::string Block(const std::string& league) {
    return R"({"status": 200, "league2": )" + league + "}";
}

// Returns members without the braces around them, so that a caller can join them with those of
// Previous inside one pair of braces.
std::string Current(int division, int rank, int score, std::int64_t start = Start,
                    std::int64_t end = End) {
    return R"("user": {"division": )" + std::to_string(division) + R"(, "rank": )" +
           std::to_string(rank) + R"(, "score": )" + std::to_string(score) +
           R"(, "status": "retaining"}, "seasonCurrent": {"slug": "s", "started": )" +
           std::to_string(start) + R"(, "ended": )" + std::to_string(end) + "}";
}

// The score is always 900, which is the value the PreviousScore check expects.
std::string Previous(int division, int rank, std::int64_t reward, bool collected) {
    return R"("seasonPrevious": {"division": )" + std::to_string(division) + R"(, "rank": )" +
           std::to_string(rank) + R"(, "score": 900, "status": "promotion", "reward": )" +
           std::to_string(reward) + R"(, "collected": )" + (collected ? "true" : "false") + "}";
}

// Feeds the feature with heartbeats as JSON text and records what it does to the outside: the
// scenes it opens and the wallet balance it sets.
class LeagueFeatureTest : public ::testing::Test {
protected:
    LeagueFeatureTest() {
        Feature::Services services;
        // The prefix keeps popups and overlays apart in one list, so a comparison covers the kind
        // of scene, the address and the order.
        services.showPopupScene = [this](const std::string& a) { opened.push_back("popup " + a); };
        services.showOverlayScene = [this](const std::string& a) {
            opened.push_back("overlay " + a);
        };
        services.level = [this] { return level; };
        services.isAdmin = [this] { return admin; };
        services.serverNow = [this] { return now; };
        services.setWalletChips = [this](std::int64_t chips) { wallet = chips; };
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("League").AddComponent<Feature>();
        feature->featureActivateLevel = 10;
        loop.RunFrame();
    }
    // The services are static and their callbacks capture this fixture, so they are cleared before
    // it is gone.
    ~LeagueFeatureTest() override { Feature::SetServices({}); }

    void Heartbeat(const std::string& text) { feature->SetLeagueData(json::Value::Parse(text)); }

    // Season times are Unix seconds, but serverNow hands out a local reading, so test times go
    // through the same kind of conversion.
    static std::chrono::local_seconds At(std::int64_t unix) {
        return foundation::UnixTime::ToDateTime(unix).ToLocalTime().reading;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    int level = 12;
    bool admin = false;
    // Four days into a season of seven, which leaves three.
    std::chrono::local_seconds now = At(Start + 4 * 86400);
    // Empty means that the wallet was not set at all, which a plain number could not tell from a
    // balance of 0.
    std::optional<std::int64_t> wallet;
};

TEST_F(LeagueFeatureTest, AnUnusableBlockChangesNothingAndRaisesNothing) {
    // A usable block comes first, so that there are values an unusable one could damage. Its
    // previous season is already collected, as an uncollected one would open the finale and fill
    // the list that must stay empty.
    Heartbeat(Block("{" + Current(8, 4, 1200) + ", " + Previous(9, 2, 0, true) + "}"));
    // Taking the block marks the feature as dirty, and the frame clears that. Without it, the
    // IsDirty checks below could not tell whether an unusable block had set the mark.
    loop.RunFrame();
    ASSERT_FALSE(feature->IsDirty());
    // The block may be absent, null, empty, a string or an array. It is also refused when only one
    // of "user" and "seasonCurrent" is there, or when "user" is no object.
    const std::string unusable[] = {
        R"({"status": 200})",
        Block("null"),
        Block("{}"),
        Block(R"("league")"),
        Block("[1, 2]"),
        Block(R"({"seasonCurrent": {"started": 1, "ended": 2}})"),
        Block(R"({"user": {"division": 3, "rank": 1, "score": 5}})"),
        Block(R"({"user": "3", "seasonCurrent": {"started": 1, "ended": 2}})"),
    };
    for (const auto& text : unusable) {
        Heartbeat(text);
        EXPECT_FALSE(feature->IsDirty()) << text;
        EXPECT_EQ(feature->Division(), 8) << text;
        EXPECT_EQ(feature->PreviousDivision(), 9) << text;
        // Some of the refused blocks carry a season from 1 to 2. Had one been taken, the length
        // would be one second instead of seven days.
        EXPECT_EQ(feature->TimeSpan(), std::chrono::days(7)) << text;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(LeagueFeatureTest, APreviousSeasonIsTakenOnlyWhenTheBlockHasOne) {
    Heartbeat(Block("{" + Current(8, 4, 1200) + ", " + Previous(9, 2, 5000, true) + "}"));
    // A missing, a null and an empty "seasonPrevious" count the same. The current values still
    // move to division 7, rank 1 and score 3000, while those of the previous season stay as the
    // first heartbeat left them.
    const std::string without[] = {
        Block("{" + Current(7, 1, 3000) + "}"),
        Block("{" + Current(7, 1, 3000) + R"(, "seasonPrevious": null})"),
        Block("{" + Current(7, 1, 3000) + R"(, "seasonPrevious": {}})"),
    };
    for (const auto& text : without) {
        Heartbeat(text);
        EXPECT_EQ(feature->Division(), 7) << text;
        EXPECT_EQ(feature->Rank(), 1) << text;
        EXPECT_EQ(feature->LeaguePoints(), 3000) << text;
        EXPECT_EQ(feature->PreviousDivision(), 9) << text;
        EXPECT_EQ(feature->PreviousRank(), 2) << text;
        EXPECT_EQ(feature->PreviousScore(), 900) << text;
        EXPECT_EQ(feature->RankingReward(), 5000) << text;
        EXPECT_TRUE(feature->RewardCollected()) << text;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(LeagueFeatureTest, AnUncollectedSeasonAsksForTheFinaleOnEveryHeartbeatUntilCollected) {
    const std::string uncollected =
        Block("{" + Current(8, 4, 1200) + ", " + Previous(9, 2, 5000, false) + "}");
    // The request is not remembered as made: two heartbeats with the same uncollected season give
    // two entries. No frame is run, so the finale is opened within SetLeagueData.
    Heartbeat(uncollected);
    Heartbeat(uncollected);
    const std::string finale = "overlay " + std::string(Feature::SeasonFinaleAddress);
    EXPECT_EQ(opened, (std::vector<std::string>{finale, finale}));
    EXPECT_FALSE(feature->RewardCollected());
    // Only the collected flag differs from the blocks before, and the list stays at two entries.
    Heartbeat(Block("{" + Current(8, 4, 1200) + ", " + Previous(9, 2, 5000, true) + "}"));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(feature->RewardCollected());
}

TEST_F(LeagueFeatureTest, ProgressionsCompareDivisionsFirstAndRanksWithinADivision) {
    struct Case {
        int division, rank, previousDivision, previousRank;
        // The trailing underscore is needed because the division number above already has the
        // plain name.
        Progression division_, ranking;
    };
    // Smaller numbers are better for divisions and ranks alike. From 5 to 6 is Worse even though
    // the rank went from 9 to 1, because the ranking only looks at ranks when the division did not
    // change.
    const Case cases[] = {
        {3, 1, 5, 1, Progression::Better, Progression::Better},
        {6, 1, 5, 9, Progression::Worse, Progression::Worse},
        {5, 4, 5, 2, Progression::Stagnant, Progression::Worse},
        {5, 2, 5, 4, Progression::Stagnant, Progression::Better},
        {5, 3, 5, 3, Progression::Stagnant, Progression::Stagnant},
        // No previous division: ranks only.
        {5, 3, 0, 7, Progression::Stagnant, Progression::Better},
        {5, 9, 0, 7, Progression::Stagnant, Progression::Worse},
    };
    for (const auto& c : cases) {
        feature->SetDivision(c.division);
        feature->SetRank(c.rank);
        feature->SetPreviousDivision(c.previousDivision);
        feature->SetPreviousRank(c.previousRank);
        // Names the failing row, for example "5/4 after 5/2", since all rows share the same two
        // checks.
        const std::string label = std::to_string(c.division) + "/" + std::to_string(c.rank) +
                                  " after " + std::to_string(c.previousDivision) + "/" +
                                  std::to_string(c.previousRank);
        EXPECT_EQ(feature->DivisionProgression(), c.division_) << label;
        EXPECT_EQ(feature->RankingProgression(), c.ranking) << label;
    }
}

TEST_F(LeagueFeatureTest, TheSeasonCountsDownAndAnEmptySeasonHasNoProgress) {
    EXPECT_EQ(feature->TimeSpan().count(), 0) << "no block yet";
    EXPECT_EQ(feature->RemainingTime().count(), 0);
    EXPECT_FLOAT_EQ(feature->SeasonProgress(), 0.0F);

    Heartbeat(Block("{" + Current(8, 4, 1200) + "}"));
    EXPECT_EQ(feature->RemainingTime(), std::chrono::days(3));
    // The progress is the share of the season that is left, 3 of 7 days, and not the 4 days that
    // have passed.
    EXPECT_NEAR(feature->SeasonProgress(), 3.0F / 7.0F, 1e-6);
    now = At(End + 60);
    // The remaining time is not held at 0: a minute after the end it is -60 seconds, so callers
    // have to expect negative values.
    EXPECT_EQ(feature->RemainingTime(), std::chrono::seconds(-60));

    // A season that starts and ends at the same second has a length of 0, and its progress must be
    // 0 as well.
    Heartbeat(Block("{" + Current(8, 4, 1200, Start, Start) + "}"));
    EXPECT_EQ(feature->TimeSpan().count(), 0);
    EXPECT_FLOAT_EQ(feature->SeasonProgress(), 0.0F) << "no division by a length of 0";
}

TEST_F(LeagueFeatureTest, OpeningFollowsTheLevelAndAnAdministratorNeverReachesTheLeague) {
    struct Case {
        int level;
        bool admin;
        std::vector<std::string> openLeague, openMainScene;
    };
    const std::string league = "overlay " + std::string(Feature::LeagueAddress);
    const std::string locked = "popup " + std::string(Feature::LockedAddress);
    // The limit of 10 is included and 9 is locked. When locked, OpenLeague shows the locked popup,
    // while OpenMainScene opens nothing.
    const Case cases[] = {
        {12, false, {league}, {league}},
        {10, false, {league}, {league}},
        {9, false, {locked}, {}},
        {200, true, {locked}, {}},
    };
    for (const auto& c : cases) {
        level = c.level;
        admin = c.admin;
        // An administrator's levels are raised to 9999999, so even level 200 stays below them and
        // the league remains closed.
        EXPECT_EQ(feature->ActivateLevel(), c.admin ? 9999999 : 10);
        EXPECT_EQ(feature->UnlockLevel(), c.admin ? 9999999 : 0);
        // Both calls write to the same list, so it is emptied before each one.
        opened.clear();
        feature->OpenLeague();
        EXPECT_EQ(opened, c.openLeague) << c.level;
        opened.clear();
        feature->OpenMainScene("");
        EXPECT_EQ(opened, c.openMainScene) << c.level;
    }
}

TEST_F(LeagueFeatureTest, TheCollectAnswerMarksTheRewardAndTakesTheBalanceWhenItHasOne) {
    struct Case {
        std::string answer;
        std::optional<std::int64_t> wallet;
    };
    // All four answers have status 200 and mark the reward as collected. The wallet is set only by
    // the first, where the balance is a number; missing data, an empty object and a text leave it
    // alone.
    const Case cases[] = {
        {R"({"status": 200, "data": {"balance": 305000}})", 305000},
        {R"({"status": 200, "data": {}})", std::nullopt},
        {R"({"status": 200})", std::nullopt},
        {R"({"status": 200, "data": {"balance": "lots"}})", std::nullopt},
    };
    for (const auto& c : cases) {
        // Both results of the case before are taken back, or a later answer could pass on what an
        // earlier one had set.
        wallet.reset();
        feature->SetRewardCollected(false);
        feature->ApplyCollectAnswer(json::Value::Parse(c.answer));
        EXPECT_TRUE(feature->RewardCollected()) << c.answer;
        // Compares the optionals themselves, so an expected nullopt also proves that
        // setWalletChips was not called.
        EXPECT_EQ(wallet, c.wallet) << c.answer;
    }
}

}  // namespace
}  // namespace leaguefeaturetest
