// The personal rudevav leaderboard's event against answered exchanges on a manual clock: an
// answer with a round reward and the older wins it collects first, the "league2" messages
// before and after the first answer, the booking of reached goals and the admin's levels.

#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "core/network/ApiFixture.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace myrudevavleagueeventtest {
namespace {

using features::leagues::MyRudevavLeague::Event;
using features::leagues::MyRudevavLeague::UserGetResponse;
using foundation::SceneParameter;

// One popup request as the event made it. Both popup services append to the same list, and "how"
// tells "show" from "queue", so tests can check the kind, the order and the number together.
struct Shown {
    std::string how;
    std::string address;
    SceneParameter parameter;
};

// Twelve users (the player "me" at rank 4) and two goals of the level and state given.
std::string LeaderboardAnswer(const std::string& goals, const std::string& extra = "") {
    std::string users;
    for (int i = 1; i <= 12; ++i) {
        const std::string id = i == 4 ? "me" : "u" + std::to_string(i);
        // Amounts run from 1900 for the first user down to 800 for the twelfth, which gives the
        // player 1600. The avatar name carries the rank, so "N4" identifies the player's avatar.
        users += (i > 1 ? "," : "") + std::string(R"({"Id": ")") + id + R"(", "Rank": )" +
                 std::to_string(i) + R"(, "Amount": )" + std::to_string(2000 - 100 * i) +
                 R"(, "AmountText": "x", "AvatarData": {"_id": ")" + id + R"(", "Name": "N)" +
                 std::to_string(i) + R"("}})";
    }
    // The extra text lands behind the Users array but inside Data, so it has to begin with a comma
    // to keep the JSON valid.
    return R"({"Data": {"RoundEnd": 7987, "BookingGoals": )" + goals + R"(, "Users": [)" + users +
           "]" + extra + "}}";
}

// The goals are listed with the lower level first, so a test that finds level 2 in front proves
// that the event reordered them. Neither state is "collectable".
const std::string TwoGoals =
    R"([{"Level": 1, "Goal": {"Amount": 500}, "State": "finished", "Progress": 100,
         "Rewards": [{"Type": "chips", "AmountText": "50 000"}]},
        {"Level": 2, "Goal": {"Amount": 1000}, "State": "open", "Progress": 83,
         "Rewards": [{"Type": "chips", "AmountText": "100 000"}]}])";

class MyRudevavLeagueEventTest : public apitest::ApiTest {
protected:
    MyRudevavLeagueEventTest() {
        foundation::LogSettings settings;
        // The tests compare log lines, so the tags of the request layer and of this feature are
        // both switched on before the event is created.
        settings.tags = {"mapi", "myrudevavleague"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"myrudevavleague"}});
        // The avatar cache is shared between tests. Without the reset, a name stored by an earlier
        // test could satisfy a lookup here.
        core::data::AvatarDataCache::ResetForTesting();
        Event::Services services;
        services.userId = [] { return std::string("me"); };
        // This lambda and the next read the fixture's fields at the time of the call, so a test
        // can change admin or items after the event was built.
        services.isAdmin = [this] { return admin; };
        services.roundRewardItems = [this] { return items; };
        services.showPopupScene = [this](const std::string& a, SceneParameter p) {
            shown.push_back({"show", a, std::move(p)});
        };
        services.queuePopupScene = [this](const std::string& a, SceneParameter p) {
            shown.push_back({"queue", a, std::move(p)});
        };
        Event::SetServices(std::move(services));
        event = &loop.Scenes().ActiveScene().CreateObject("League").AddComponent<Event>();
        loop.RunFrame();
    }
    ~MyRudevavLeagueEventTest() override {
        // The service lambdas hold a pointer to this fixture, so they must be replaced before it
        // is destroyed.
        Event::SetServices({});
        core::data::AvatarDataCache::ResetForTesting();
    }

    // Hands a parsed answer straight to the event without a request, so Sent counts only what the
    // event sends by itself. The frame afterwards lets work started by the answer run.
    void Take(const std::string& answer) {
        event->OnRequestData(
            foundation::json::Parse<UserGetResponse>(answer, "league2/leaderboard/user/get"));
        loop.RunFrame();
    }

    // The payload is inserted as raw JSON, so a test can also pass something that is not an
    // object, such as a quoted string.
    void Message(const std::string& payload) {
        event->SocketOnMessageReceived(
            foundation::json::Value::Parse(R"({"type": "league2", "payload": )" + payload + "}"));
        loop.RunFrame();
    }

    // Compares the whole url, so a longer path with the same beginning is not counted.
    std::size_t Sent(const std::string& path) const {
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [&](const auto& r) {
            return r.url == "https://api.test.invalid/" + path;
        }));
    }

    // Each hit is cut to start at the fragment. Whatever the logger puts in front drops out, and
    // the rest of the line can be compared exactly.
    std::vector<std::string> LinesWith(const std::string& fragment) const {
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (line.find(fragment) != std::string::npos) {
                found.push_back(line.substr(line.find(fragment)));
            }
        }
        return found;
    }

    Event* event = nullptr;
    std::vector<Shown> shown;
    bool admin = false;
    int items = 0;
};

TEST_F(MyRudevavLeagueEventTest, AnAnswerTakesGoalsHighestFirstUsersAndTheRoundEnd) {
    Take(LeaderboardAnswer(TwoGoals));
    ASSERT_TRUE(event->BookingGoals());
    ASSERT_EQ(event->BookingGoals()->size(), 2u);
    EXPECT_EQ(event->BookingGoals()->front().Level, 2);
    ASSERT_EQ(event->Users().size(), 12u);
    EXPECT_EQ(event->Users()[3].AvatarData->Name, "N4");
    // The answer's RoundEnd of 7987 counts as seconds from now. The range allows for a second that
    // begins to run out between the answer and this check.
    const auto left = event->RoundDuration().count();
    EXPECT_GE(left, 7986);
    EXPECT_LE(left, 7987);
    // One goal is finished and the other open. With nothing to collect and no reward open, there
    // is nothing to notify about.
    EXPECT_FALSE(event->HasNotification());
    EXPECT_TRUE(shown.empty());
}

// The service reports how many round wins are waiting, and the newest belongs to the popup. Four
// items therefore mean three collections numbered 1/4 to 3/4, and a single item means none.
TEST_F(MyRudevavLeagueEventTest, ARoundRewardCollectsTheOlderWinsHalfASecondApartFirst) {
    struct Case {
        int items;
        std::vector<std::string> collects;
    };
    const Case cases[] = {
        {1, {}},
        {4,
         {"Collecting old round win 1/4", "Collecting old round win 2/4",
          "Collecting old round win 3/4"}},
    };
    for (const auto& c : cases) {
        items = c.items;
        // Both cases run on the same event and fixture, so everything recorded by the previous
        // case is dropped first.
        shown.clear();
        lines.clear();
        sent.clear();
        Take(LeaderboardAnswer(
            TwoGoals,
            R"(, "RoundReward": {"Rank": 2, "Items": [{"Type": "LeaguePoints", "Amount": "40"}]})"));
        // Samples are taken before each half-second step, at about 0, 0.5, 1 and 1.5 seconds.
        // Three older wins give 1, 2, 3, 3: the first goes out at once and the last sample shows
        // that no fourth follows.
        std::vector<std::size_t> collectsOverTime;
        for (int step = 0; step < 4; ++step) {
            collectsOverTime.push_back(Sent("league2/leaderboard/reward/collect"));
            loop.RunFor(0.5);
        }
        const std::size_t older = c.collects.size();
        EXPECT_EQ(collectsOverTime.front(), older > 0 ? 1u : 0u) << c.items;
        EXPECT_EQ(Sent("league2/leaderboard/reward/collect"), older) << c.items;
        if (older == 3) {
            EXPECT_EQ(collectsOverTime, (std::vector<std::size_t>{1, 2, 3, 3}));
        }
        EXPECT_EQ(LinesWith("Collecting old round win"), c.collects) << c.items;
        EXPECT_EQ(LinesWith("Show Round won: "), std::vector<std::string>{"Show Round won: 2"});
        ASSERT_EQ(shown.size(), 1u) << c.items;
        // A reward found in an answer is queued, whereas one pushed by a message is shown
        // directly.
        EXPECT_EQ(shown[0].how, "queue");
        EXPECT_EQ(shown[0].address, "myrudevavleague/scenes/RoundWin");
        Event::RoundReward reward;
        ASSERT_TRUE(
            foundation::ExtensionMethods::TryGetValueAs(shown[0].parameter, "roundReward", reward));
        EXPECT_EQ(reward.Rank, 2);
    }
}

TEST_F(MyRudevavLeagueEventTest, MessagesBeforeTheFirstAnswerChangeNothing) {
    int updates = 0;
    event->Updated.Subscribe([&](Event&) { ++updates; });
    Message(R"({"event": "leaderboard-round-reward", "roundReward": {"Rank": 1, "Items": []}})");
    // Longer than the one-second delay of a refresh, so a refresh scheduled by the message would
    // have shown up in sent.
    loop.RunFor(1.5);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(MyRudevavLeagueEventTest, MessagesChangeTheGoalOfTheirLevelAndRefreshASecondLater) {
    Take(LeaderboardAnswer(TwoGoals));
    int updates = 0;
    event->Updated.Subscribe([&](Event&) { ++updates; });

    // No goal has level 7, so the goals must stay as they are while the users are still replaced.
    // The user comes without AvatarData, so the name can only stem from the earlier answer.
    Message(R"({"event": "leaderboard-goal-increased",
                "bookingGoal": {"Level": 7, "State": "collectable", "Progress": 100},
                "users": [{"Id": "me", "Rank": 1, "Amount": 5000, "AmountText": "5 000"}]})");
    EXPECT_EQ((*event->BookingGoals())[0].State, "open") << "no goal of level 7";
    ASSERT_EQ(event->Users().size(), 1u) << "the users are taken all the same";
    EXPECT_EQ(event->Users()[0].AvatarData->Name, "N4") << "from the avatar cache";
    EXPECT_EQ(updates, 1);

    // Level 2 exists and stands at index 0 because the highest level comes first. Its state and
    // progress are overwritten, and the collectable state alone is enough for a notification.
    Message(R"({"event": "leaderboard-goal-increased",
                "bookingGoal": {"Level": 2, "State": "collectable", "Progress": 100}, "users": []})");
    EXPECT_EQ((*event->BookingGoals())[0].State, "collectable");
    EXPECT_EQ((*event->BookingGoals())[0].Progress, 100);
    EXPECT_TRUE(event->HasNotification());

    // Neither an event that asks for no refresh nor a payload that is a plain string may send
    // anything. Only the string leaves the log line.
    Message(R"({"event": "score-update"})");
    Message(R"("not an object")");
    EXPECT_EQ(LinesWith("League message without an object payload ignored").size(), 1u);
    EXPECT_TRUE(sent.empty());

    // This message and the goal-achieved one below both schedule a refresh. Waiting 0.9 s and then
    // 0.2 s more brackets the delay of one second.
    Message(R"({"event": "leaderboard-round-reward", "roundReward": {"Rank": 3, "Items": []}})");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].how, "show");
    EXPECT_EQ(shown[0].address, "myrudevavleague/scenes/RoundWin");
    EXPECT_EQ(LinesWith("Round won: 3"), std::vector<std::string>{"Round won: 3"});
    Message(R"({"event": "leaderboard-goal-achieved"})");
    loop.RunFor(0.9);
    EXPECT_EQ(Sent("league2/leaderboard/user/get"), 0u);
    loop.RunFor(0.2);
    EXPECT_EQ(Sent("league2/leaderboard/user/get"), 1u)
        << "two refreshes a second later: the second is dropped while the first is in flight";
}

TEST_F(MyRudevavLeagueEventTest, AnOpenRewardBooksTheHigherReachedGoalFirstAndOnce) {
    // Collectable goals without a UserRewardStatus: they raise the notification but must not be
    // booked yet.
    Take(LeaderboardAnswer(
        R"([{"Level": 1, "Goal": {"Amount": 500, "AmountText": "500"}, "State": "collectable",
             "Rewards": [{"Type": "chips", "AmountText": "50 000"}]},
            {"Level": 2, "Goal": {"Amount": 1000, "AmountText": "1 000"}, "State": "collectable",
             "Rewards": [{"Type": "chips", "AmountText": "100 000"}]}])"));
    EXPECT_TRUE(event->HasNotification()) << "a collectable goal";
    event->TryBookMilestoneReward();
    EXPECT_TRUE(shown.empty()) << "no reward open yet";

    // The same goals now arrive with the reward reported open, which is the second condition for
    // booking.
    Take(LeaderboardAnswer(
        R"([{"Level": 1, "Goal": {"Amount": 500, "AmountText": "500"}, "State": "collectable"},
            {"Level": 2, "Goal": {"Amount": 1000, "AmountText": "1 000"}, "State": "collectable"}])",
        R"(, "UserRewardStatus": "reward-open")"));
    // Three calls for two goals: the first takes level 2, the second level 1, and the third finds
    // no goal left that has not been booked.
    for (int i = 0; i < 3; ++i) {
        event->TryBookMilestoneReward();
    }
    ASSERT_EQ(shown.size(), 2u);
    std::vector<int> levels;
    for (const auto& s : shown) {
        EXPECT_EQ(s.address, "myrudevavleague/scenes/Goal Win");
        // The goal is read back from the popup's parameter, which shows that each popup received
        // its own goal and in which order.
        Event::BookingGoal goal;
        ASSERT_TRUE(foundation::ExtensionMethods::TryGetValueAs(s.parameter, "bookingGoal", goal));
        levels.push_back(goal.Level);
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 1}));
    EXPECT_EQ(Sent("league2/leaderboard/milestone/collect"), 1u)
        << "the second collect waits: the request layer drops an identical one in flight";
    EXPECT_TRUE(event->HasNotification()) << "the reward stays open until the next answer";
}

TEST_F(MyRudevavLeagueEventTest, AnAdminNeverReachesTheLevels) {
    // Two different values, so that a mix-up of the activation and unlock level would show. As an
    // admin both give way to AdminLevel, although the configured fields keep their values.
    event->featureActivateLevel = 5;
    event->featureUnlockLevel = 6;
    EXPECT_EQ(event->ActivateLevel(), 5);
    EXPECT_EQ(event->UnlockLevel(), 6);
    admin = true;
    EXPECT_EQ(event->ActivateLevel(), Event::AdminLevel);
    EXPECT_EQ(event->UnlockLevel(), Event::AdminLevel);
}

}  // namespace
}  // namespace myrudevavleagueeventtest
