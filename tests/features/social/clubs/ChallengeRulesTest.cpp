// The challenge view's decisions: where the key markers stand and what they show, the vault
// controls by challenge and vault status, the task panel's content and the task's fill.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/social/clubs/ChallengeRules.h"
#include "features/social/clubs/ClubsData.h"
#include "foundation/json/JsonMapping.h"

namespace clubstest {
namespace {

namespace Clubs = features::social::Clubs;
namespace Rules = Clubs::ChallengeRules;
using Clubs::ClubChallenge;
using Clubs::Task;
using Clubs::Vault;
using State = Clubs::KeyField::FieldState;
using CS = ClubChallenge::ChallengeStatus;
using VS = Vault::VaultStatus;
using TS = Task::TaskStatus;

// A challenge of tasks (status, key task?) and a vault with keys collected at `keyPositions`.
ClubChallenge Challenge(CS status, const std::vector<std::pair<TS, bool>>& tasks, int totalKeys,
                        const std::vector<int>& keyPositions) {
    // The returned challenge shares its tasks and vault through shared pointers, so a copy of it,
    // such as a row of a case table, still refers to the same objects.
    ClubChallenge challenge;
    challenge.status = status;
    // Ids count up from 1 in list order, so the n-th entry of `tasks` becomes task n.
    int id = 1;
    for (const auto& [taskStatus, key] : tasks) {
        auto task = std::make_shared<Task>();
        task->taskId = id++;
        task->status = taskStatus;
        core::data::SerializedReward reward;
        // The reward's type is what makes a task a key task. The flag itself is stored nowhere, so
        // the rules have to recognise the key by "clubsvaultsymbol".
        reward.Type = key ? "clubsvaultsymbol" : "chips";
        reward.Amount = "1";
        task->_serializedRewards.push_back(reward);
        challenge.tasks.push_back(task);
    }
    // The vault exists even when no keys are asked for, so a test that passes 0 and an empty list
    // still hands the rules a vault.
    challenge.vault = std::make_shared<Vault>();
    challenge.vault->_keysTotal = totalKeys;
    for (const int position : keyPositions) {
        // Positions count from 1: with two key tasks, position 2 belongs to the second marker, as
        // the expired cases below show.
        challenge.vault->_keysCollected.push_back({position, "key"});
    }
    return challenge;
}

// Reduces the markers to their x values in order, so a test can compare the whole row at once and
// a surplus or absent marker fails as well.
std::vector<double> Positions(const std::vector<Rules::KeyMarker>& markers) {
    std::vector<double> xs;
    for (const auto& marker : markers) {
        xs.push_back(marker.x);
    }
    return xs;
}

std::vector<State> States(const std::vector<Rules::KeyMarker>& markers) {
    std::vector<State> states;
    for (const auto& marker : markers) {
        states.push_back(marker.state);
    }
    return states;
}

// Each task takes an equal share of the bar, and a key stands at the right end of its own share,
// not at its start or middle.
TEST(ChallengeRulesTest, KeyMarkersStandAtTheEndOfTheirTasksShare) {
    const auto challenge = Challenge(CS::Running,
                                     {{TS::Collected, false},
                                      {TS::Collected, true},
                                      {TS::Running, false},
                                      {TS::Locked, false},
                                      {TS::Locked, true}},
                                     2, {});
    // Five tasks on a width of 500 give 100 each. The keys are on tasks 2 and 5, hence 2 * 100 =
    // 200 and 5 * 100 = 500, the last one exactly on the bar's end. A challenge without tasks has
    // no share to compute and yields no markers.
    EXPECT_EQ(Positions(Rules::KeyMarkers(challenge, 500)), (std::vector<double>{200, 500}));
    EXPECT_TRUE(Rules::KeyMarkers(Challenge(CS::Running, {}, 0, {}), 500).empty());
}

// There are two sources for a marker's state. Normally the task's own status decides, with the
// vault consulted for a task that can no longer be collected; once the challenge itself is
// expired, the vault's collected keys decide.
TEST(ChallengeRulesTest, MarkerStatesFollowTasksOrTheVaultOfAnExpiredChallenge) {
    struct Case {
        const char* what;
        ClubChallenge challenge;
        std::vector<State> states;
    };
    // In the first row a collectable key task still shows None, because its key counts as achieved
    // after collecting. In the second the challenge is finished, and the only key is at position
    // 2, so marker 1 fails and marker 2 is achieved although its task is Unauthorized. In the
    // last, two keys meet one marker, and the result must hold one state instead of running past
    // the list.
    const std::vector<Case> cases = {
        {"running: collected achieved, open ones none",
         Challenge(CS::Running,
                   {{TS::Collected, true}, {TS::Running, true}, {TS::Collectable, true}}, 3, {}),
         {State::Achieved, State::None, State::None}},
        {"expired tasks by the key of their position",
         Challenge(CS::Finished, {{TS::Expired, true}, {TS::Unauthorized, true}}, 2, {2}),
         {State::Failed, State::Achieved}},
        {"expired challenge: one of three collected",
         Challenge(CS::Expired, {{TS::Expired, true}, {TS::Expired, true}, {TS::Expired, true}}, 3,
                   {1}),
         {State::Achieved, State::Failed, State::Failed}},
        {"expired: more keys than markers stop at the markers",
         Challenge(CS::Expired, {{TS::Expired, true}}, 4, {1, 2}),
         {State::Achieved}},
    };
    for (const auto& c : cases) {
        // The width of 300 affects just the x values, which this comparison drops.
        EXPECT_EQ(States(Rules::KeyMarkers(c.challenge, 300)), c.states) << c.what;
    }
}

// The buttons need two things together: a challenge that is Expired or Finished, and a vault that
// is Unlocked for opening or Locked for buying keys. No row offers both buttons.
TEST(ChallengeRulesTest, TheVaultControlsFollowChallengeAndVault) {
    struct Case {
        CS challenge;
        VS vault;
        bool open;
        bool buy;
        std::string view;
        bool dash;
    };
    // The first row shows that an unlocked vault cannot be opened while the challenge still runs.
    // A collected vault swaps the buttons for its own view and a dashed time. Blocked vaults, and
    // the Closing and Closed challenges, get no button, no view and no dash.
    const std::vector<Case> cases = {
        {CS::Running, VS::Unlocked, false, false, "Running View", false},
        {CS::Expired, VS::Locked, false, true, "", false},
        {CS::Expired, VS::Unlocked, true, false, "", false},
        {CS::Finished, VS::Locked, false, true, "", false},
        {CS::Finished, VS::Unlocked, true, false, "", false},
        {CS::Finished, VS::Collected, false, false, "Collected View", true},
        {CS::Expired, VS::Collected, false, false, "Collected View", true},
        {CS::Expired, VS::Blocked, false, false, "", false},
        {CS::Closing, VS::Unlocked, false, false, "", false},
        {CS::Closed, VS::Locked, false, false, "", false},
    };
    for (const auto& c : cases) {
        const auto controls = Rules::VaultView(c.challenge, c.vault);
        // Both enum numbers label a failure, since neither status alone identifies a row.
        const std::string what = std::to_string(static_cast<int>(c.challenge)) + "/" +
                                 std::to_string(static_cast<int>(c.vault));
        EXPECT_EQ(controls.openButton, c.open) << what;
        EXPECT_EQ(controls.buyKeysButton, c.buy) << what;
        EXPECT_EQ(controls.progressView, c.view) << what;
        EXPECT_EQ(controls.dashedTimeLeft, c.dash) << what;
    }
}

// The challenge status picks the title, while the current task's status helps to pick the kind. An
// Expired or Finished challenge therefore keeps its title whether the panel shows the task or the
// summary.
TEST(ChallengeRulesTest, ThePanelShowsTheTaskWhileOneIsCollectableElseTheSummary) {
    using Kind = Rules::PanelContent::Kind;
    struct Case {
        CS status;
        TS current;
        Kind kind;
        std::optional<std::string> title;
    };
    // Closing goes to the summary even with a collectable task, unlike Expired and Finished.
    // Closed shows nothing, and its title is absent, not empty.
    const std::vector<Case> cases = {
        {CS::Running, TS::Running, Kind::RunningTask, "clubs.challenge_task_title_running"},
        {CS::Expired, TS::Collectable, Kind::RunningTask, "clubs.challenge_task_title_expired"},
        {CS::Expired, TS::Expired, Kind::Summary, "clubs.challenge_task_title_expired"},
        {CS::Closing, TS::Collectable, Kind::Summary, "clubs.challenge_task_title_closing"},
        {CS::Finished, TS::Collectable, Kind::RunningTask, "clubs.challenge_task_title_collected"},
        {CS::Finished, TS::Collected, Kind::Summary, "clubs.challenge_task_title_collected"},
        {CS::Closed, TS::Collectable, Kind::Nothing, std::nullopt},
    };
    for (const auto& c : cases) {
        // The challenge has a single task, so that task is the current one whatever its status.
        const auto content = Rules::Panel(Challenge(c.status, {{c.current, false}}, 0, {}));
        EXPECT_EQ(content.kind, c.kind) << static_cast<int>(c.status);
        EXPECT_EQ(content.title, c.title) << static_cast<int>(c.status);
    }
}

// The input is a percentage and the result a fraction from 0 to 1, so 42 becomes 0.42, and values
// beyond either end stop at the bar's edge.
TEST(ChallengeRulesTest, TheTaskFillIsClampedToTheBar) {
    EXPECT_FLOAT_EQ(Rules::TaskFill(130), 1.0F);
    EXPECT_FLOAT_EQ(Rules::TaskFill(-5), 0.0F);
    EXPECT_FLOAT_EQ(Rules::TaskFill(42), 0.42F);
}

}  // namespace
}  // namespace clubstest
