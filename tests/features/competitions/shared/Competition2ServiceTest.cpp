// The shared competition service: the dispatch of every message kind in the documented order,
// the number rules of the texts, coin states, step rewards, bad buffers, the start countdown on
// the loop's clock, the commands on a scripted socket, and "competitions2/initial".

#include "features/competitions/shared/Competition2Service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CompetitionFixture.h"
#include "TestMessages.h"
#include "core/config/Config.h"
#include "features/competitions/shared/CompetitionSocketAddress.h"
#include "features/competitions/shared/InitDataRequest.h"

namespace competitiontest {
namespace {

using features::competitions::Competition2Shared::ClientReward;
using features::competitions::Competition2Shared::PlayerPtr;
using features::competitions::Competition2Shared::Service;
using features::competitions::Competition2Shared::StepRewards;
using features::competitions::Endpoints::InitDataRequest;
using features::competitions::Endpoints::InitDataResponse;

// Joins the progress texts with commas in list order, so one string shows both content and
// sorting. An empty text inside the list appears as two commas in a row, as in "-1,abc,,20".
std::string Progresses(const StepRewards& rewards) {
    std::string text;
    for (const auto& r : rewards) {
        text += (text.empty() ? "" : ",") + r.Progress;
    }
    return text;
}

// Passes serialized messages to the service and compares the order of the callbacks, each written
// as its name and arguments. Unlike the emulator tests it needs no backend: the shared fixture
// scripts the socket, captures requests and drives the loop, so the countdown tests can run a
// chosen span of time.
class Competition2ServiceTest : public CompetitionFixture {
protected:
    Competition2ServiceTest() { Record(*service); }

    // Every slot and event writes its name (and arguments) to `calls`.
    void Record(Service& s) {
        // Copied into each slot, because the slots outlive this method. They write to the
        // fixture's list, so a second service that is recorded adds to the same one.
        auto add = [this](std::string call) { calls.push_back(std::move(call)); };
        s.GamePreparing = [add](int seconds) { add("GamePreparing " + std::to_string(seconds)); };
        s.CoinStateUpdated = [add](const auto& c) {
            add("CoinStateUpdated " + std::to_string(c.Index));
        };
        s.CoinStatesUpdated = [add](const auto& m) {
            add("CoinStatesUpdated " + std::to_string(m.size()));
        };
        s.NewPlayerAdded = [add](const PlayerPtr& p) { add("NewPlayerAdded " + p->UserId); };
        s.PlayerUpdated = [add](const PlayerPtr& p) { add("PlayerUpdated " + p->UserId); };
        s.GameUpdated = [add] { add("GameUpdated"); };
        s.AdditionalRewardsUpdated = [add](const StepRewards& r) {
            add("AdditionalRewardsUpdated " + Progresses(r));
        };
        s.GameCanceled = [add] { add("GameCanceled"); };
        s.GameFinished = [add] { add("GameFinished"); };
        s.StatusUnknown = [add] { add("StatusUnknown"); };
        s.StatusMatching = [add] { add("StatusMatching"); };
        s.StatusRunning = [add] { add("StatusRunning"); };
        // Writes reward and place as "700@2", or "-" without a result, followed by the step
        // rewards in the order in which they were handed over.
        s.StatusPending = [add](const std::optional<ClientReward>& reward, const StepRewards& r) {
            add("StatusPending " + (reward ? reward->Reward + "@" + reward->Place : "-") + " " +
                Progresses(r));
        };
        s.StatusPaid = [add] { add("StatusPaid"); };
        s.StatusOptIn = [add] { add("StatusOptIn"); };
        s.StatusClaim = [add] { add("StatusClaim"); };
        // These two are events with subscribers, not single slots. A scoped subscription ends when
        // its object is destroyed, so it has to be stored or the handler would be gone right after
        // this statement.
        subscriptions.push_back(s.OnRoundEndTimeReceived.SubscribeScoped(
            [add](const Service::RoundEndTime&) { add("OnRoundEndTimeReceived"); }));
        subscriptions.push_back(
            s.OnUserSendCollectCmd.SubscribeScoped([add] { add("OnUserSendCollectCmd"); }));
    }
    // Hands over the bytes as the only attachment, the form a binary event has once the socket has
    // put it together. The vector belongs to this call and survives a handler that destroys the
    // service.
    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        service->ReceiveMessage("race", attachments);
    }
    // Empties the record as it returns it, so every expectation starts from the previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    // "me" is the id of the local user; the other two are competitors.
    static std::vector<User> Three() { return {{.id = "a"}, {.id = "b"}, {.id = "me"}}; }

    std::unique_ptr<Service> service =
        std::make_unique<Service>("ws://127.0.0.1:1/competitions/slot-race", "event_slotrace");
    std::vector<std::string> calls;
    // Declared after the service and so destroyed before it: the subscriptions end while the
    // events still exist.
    std::vector<platform::engine::Subscription> subscriptions;
};

using Calls = std::vector<std::string>;

TEST_F(Competition2ServiceTest, EachStatusRaisesItsCallbackAndSetsWagerAndRoundReward) {
    // One row per status: the optional result and amount that go in, then the calls, the wager and
    // whether a round reward is kept.
    struct Case {
        wire::UserStatus status;
        std::optional<RoundResult> result;
        std::optional<std::string> amount;
        Calls expected;
        std::int64_t wager;
        bool roundReward;
    };
    // The amounts show how a wager is read. "1,500" stops at the comma and gives 1, "-5" loses its
    // sign, "99.9" is cut to 99 and a missing amount gives 0. The steps 75 and 25 reach
    // StatusPending unsorted, unlike those of a game. The undefined status 9 raises nothing, but
    // its wager of 3 is still applied.
    const Case cases[] = {
        {wire::UserStatus::UNKNOWN, {}, "25000", {"StatusUnknown"}, 25000, false},
        {wire::UserStatus::MATCHING, {}, "1,500", {"StatusMatching"}, 1, false},
        {wire::UserStatus::RUNNING, {}, {}, {"StatusRunning"}, 0, false},
        {wire::UserStatus::PAID, {}, "-5", {"StatusPaid"}, 5, false},
        {wire::UserStatus::OPTIN, {}, "99.9", {"StatusOptIn"}, 99, false},
        {wire::UserStatus::PENDING,
         RoundResult{"700", "2"},
         "10",
         {"StatusPending 700@2 75,25"},
         10,
         true},
        {wire::UserStatus::PENDING, {}, {}, {"StatusPending - 75,25"}, 0, false},
        {static_cast<wire::UserStatus>(9), {}, "3", {}, 3, false},
    };
    for (const auto& c : cases) {
        // A reward left by an earlier PENDING is cleared by every status.
        Receive(StatusMessage(wire::UserStatus::PENDING, RoundResult{"1", "1"}));
        Take();
        Receive(StatusMessage(c.status, c.result, {"75", "25"}, c.amount));
        EXPECT_EQ(Take(), c.expected) << static_cast<int>(c.status);
        EXPECT_EQ(service->WagerAmount(), c.wager) << static_cast<int>(c.status);
        // Holds only for the PENDING that brings a result; the earlier reward may not survive any
        // other row.
        EXPECT_EQ(service->RoundReward().has_value(), c.roundReward) << static_cast<int>(c.status);
    }
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientMessage -> ClientStatus: PENDING"));
    // A status outside the enum has no name and is logged as its number.
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientMessage -> ClientStatus: 9"));
    EXPECT_FALSE(log.Has("ClientMessage -> Payload: ClientStatus"));
}

TEST_F(Competition2ServiceTest, NoneEmptiesThePlayersClaimOnlyRaisesAndAnUndefinedTagIsLogged) {
    Receive(GameMessage({.teams = {Three()}}));
    Take();
    Receive(ClaimMessage());
    EXPECT_EQ(Take(), Calls{"StatusClaim"});
    // A claim raises its callback and leaves the players of the last game alone, while the NONE
    // below empties them.
    EXPECT_EQ(service->Players().size(), 3u);
    Receive(NoneMessage());
    EXPECT_EQ(Take(), Calls{"StatusUnknown"});
    EXPECT_TRUE(service->Players().empty());
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientMessage -> Payload: NONE"));
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientMessage -> Payload: ClientClaim"));

    flatbuffers::FlatBufferBuilder fbb;
    // Built by hand with the tag 7 and no payload. FlatBuffers verification accepts a union tag it
    // doesn't know, so such a message isn't dropped as a bad buffer and the dispatch has to cope
    // with it.
    fbb.Finish(wire::CreateClientMessage(fbb, wire::ClientType::GAME,
                                         static_cast<wire::ClientPayload>(7)));
    Receive(Bytes(fbb));
    EXPECT_TRUE(Take().empty()) << "an undefined tag is only logged";
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientMessage -> Payload: 7"));
}

TEST_F(Competition2ServiceTest, APreparingGameReportsEveryUserAsNewAndLaterOnesAsUpdated) {
    // Makes the three users known, so that the PREPARING game below can show that it reports them
    // as new again.
    Receive(GameMessage({.teams = {Three()}}));
    Take();
    Receive(GameMessage({.status = wire::GameStatus::PREPARING,
                         .teams = {{{.id = "a"}}, {{.id = "b"}, {.id = "me"}}},
                         .stepProgress = {"50"}}));
    // Users are reported in the order of the teams and of the users within a team. A new user
    // raises only NewPlayerAdded here, where the duel adds a PlayerUpdated. The step rewards come
    // after GameUpdated.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "NewPlayerAdded a", "NewPlayerAdded b",
                             "NewPlayerAdded me", "GameUpdated", "AdditionalRewardsUpdated 50"}));
    Receive(GameMessage({.status = wire::GameStatus::RUNNING, .teams = {Three()}}));
    // The same three ids in a running game count as known. A game without steps still reports its
    // rewards, as an empty list, hence the trailing space.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "PlayerUpdated a", "PlayerUpdated b",
                             "PlayerUpdated me", "GameUpdated", "AdditionalRewardsUpdated "}));
    EXPECT_TRUE(service->FindPlayer("me")->IsUser());
    EXPECT_FALSE(service->FindPlayer("a")->IsUser());

    Receive(GameMessage({.status = wire::GameStatus::FINISHED, .teams = {{{.id = "a"}}}}));
    // The end is raised after the update, so a GameFinished handler already sees the final values.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "PlayerUpdated a", "GameUpdated",
                             "AdditionalRewardsUpdated ", "GameFinished"}));
    EXPECT_EQ(service->Players().size(), 3u) << "a missing competitor stays";
    Receive(GameMessage({.status = wire::GameStatus::CANCELED}));
    // Only the last call is compared: the cancellation, too, comes after everything else in its
    // message.
    EXPECT_EQ(Take().back(), "GameCanceled");
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientGame -> status: PREPARING"));
}

TEST_F(Competition2ServiceTest, UserTextsFollowTheNumberRules) {
    struct Case {
        User user;
        int place, progress, reward;
        std::int64_t endTime;
    };
    // The game start in milliseconds. A user's end time is given in seconds after it, so "30"
    // becomes start + 30'000.
    const std::int64_t start = 1'700'000'000'000;
    // A place is at least 1, so "0" and an empty text both give 1, and "-5" gives 5. Progress
    // "99.9" is cut to 99, and "1.2e-05" is read with its exponent and gives 0, not 1. The end
    // time of 3000000 seconds is 3'000'000'000 ms, more than 32 bits can hold with a sign, so the
    // sum has to be made in 64 bits.
    const Case cases[] = {
        {{.id = "p1", .place = "2", .progress = "99.9", .reward = "1,500", .endTime = "30"},
         2,
         99,
         1,
         start + 30'000},
        {{.id = "p2", .place = "0", .progress = "1.2e-05", .reward = "-5", .endTime = "0"},
         1,
         0,
         5,
         start},
        {{.id = "p3", .place = "-5", .progress = "0", .reward = "abc", .endTime = "3000000"},
         5,
         0,
         0,
         start + 3'000'000'000},
        {{.id = "p4", .place = "", .progress = "", .reward = "", .endTime = ""}, 1, 0, 0, start},
    };
    for (const auto& c : cases) {
        Receive(GameMessage({.start = std::to_string(start), .teams = {{c.user}}}));
        const auto player = service->FindPlayer(c.user.id);
        // FindPlayer returns an empty pointer for an unknown id, so this guards the reads below.
        ASSERT_TRUE(player) << c.user.id;
        EXPECT_EQ(player->Place, c.place) << c.user.id;
        EXPECT_EQ(player->Progress, c.progress) << c.user.id;
        // The percentage is made from the cut progress: "99.9" gives 0.99, not 0.999.
        EXPECT_FLOAT_EQ(player->ProgressPercent, static_cast<float>(c.progress) * 0.01f)
            << c.user.id;
        EXPECT_EQ(player->Reward, c.reward) << c.user.id;
        EXPECT_EQ(player->EndTime, c.endTime) << c.user.id;
        EXPECT_EQ(player->OneRound, "r1") << c.user.id;
    }
}

TEST_F(Competition2ServiceTest, AUserWithoutIdIsSkippedAndTheOthersApplied) {
    Receive(GameMessage({.teams = {{{.id = "a"}, {.withoutId = true}, {.id = "b"}}}}));
    // The user after the broken one is still added and the game goes on to its normal end.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "NewPlayerAdded a", "NewPlayerAdded b",
                             "GameUpdated", "AdditionalRewardsUpdated "}));
    EXPECT_EQ(log.Count("Warning: [event_slotrace] ClientGame -> user without UserId skipped"), 1u);
}

TEST_F(Competition2ServiceTest, AHandlerThatDestroysTheServiceEndsTheMessage) {
    service->NewPlayerAdded = [this](const PlayerPtr& player) {
        calls.push_back("NewPlayerAdded " + player->UserId);
        // Comes last in the handler. The service owns the slot this lambda sits in, so nothing
        // captured may be used once it is destroyed.
        service.reset();
    };
    Receive(GameMessage({.status = wire::GameStatus::FINISHED, .teams = {Three()}}));
    // No second user, no GameUpdated and no GameFinished: after a callback the service has to find
    // out whether it still exists before it goes on.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "NewPlayerAdded a"}));
}

TEST_F(Competition2ServiceTest, CoinStatesAreReportedFromTheirSecondArrival) {
    const std::string start = "1700000000000";
    // Each coin is a user index and an end time in seconds after the start. The value "1" is
    // special and means the start itself, while "30" adds 30'000 ms.
    Receive(GameMessage({.start = start, .coins = {{"0", "1"}, {"1", "30"}, {"2", "5"}}}));
    EXPECT_EQ(Take(),
              (Calls{"OnRoundEndTimeReceived", "GameUpdated", "AdditionalRewardsUpdated "}));
    // The first arrival is stored but not reported; the list of updated states exists and is
    // empty.
    ASSERT_TRUE(service->CoinStates());
    EXPECT_EQ(service->CoinStates()->at(0).EndTime, 1'700'000'000'000) << "1 is the game start";
    EXPECT_EQ(service->CoinStates()->at(1).EndTime, 1'700'000'030'000);
    EXPECT_EQ(service->CoinStates()->at(1).UserIndex, "1");
    EXPECT_TRUE(service->UpdatedStates()->empty());

    Receive(GameMessage({.start = start, .coins = {{"2", "1"}, {"0", "8"}, {"1", "9"}}}));
    // Coins are keyed by their place in the message, so they are reported as 0, 1 and 2 whatever
    // their user indices are. The single reports come before the one for all, and both before
    // GameUpdated.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "CoinStateUpdated 0", "CoinStateUpdated 1",
                             "CoinStateUpdated 2", "CoinStatesUpdated 3", "GameUpdated",
                             "AdditionalRewardsUpdated "}));
    EXPECT_EQ(service->CoinStates()->at(0).UserIndex, "2");
    // The third coin has "9", which is 9'000 ms after the start.
    EXPECT_EQ(service->CoinStates()->at(2).EndTime, 1'700'000'009'000);

    Receive(GameMessage({.start = start}));
    EXPECT_EQ(service->UpdatedStates()->size(), 3u) << "a game without coins leaves them";
}

TEST_F(Competition2ServiceTest, StepRewardsAreOrderedByProgress) {
    // Texts are compared by value and shown unchanged. "10.5" and "10.50" are equal and keep their
    // order of arrival, and duplicates stay. "abc" and the empty text count as 0, and "-1" keeps
    // its sign here, so it sorts before them.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"75", "25", "50"}, "25,50,75"},
        {{"50", "10.5", "50", "10.50"}, "10.5,10.50,50,50"},
        {{"20", "abc", "", "-1"}, "-1,abc,,20"},
        {{}, ""},
    };
    for (const auto& [given, expected] : cases) {
        Receive(GameMessage({.stepProgress = given}));
        EXPECT_EQ(Take().back(), "AdditionalRewardsUpdated " + expected);
        EXPECT_EQ(Progresses(service->AdditionalRewards()), expected);
    }
    // The last row was empty and has replaced the list before it, so the entry read below can only
    // come from the next message.
    ASSERT_EQ(service->AdditionalRewards().size(), 0u);
    Receive(GameMessage({.stepProgress = {"5"}}));
    // The reference points into the service's list, so no further game may be received while it is
    // in use.
    const auto& reward = service->AdditionalRewards().front();
    EXPECT_TRUE(reward.HasReward);
    EXPECT_EQ(reward.Reward.Type, "chips");
    EXPECT_EQ(reward.Reward.Amount, "5");
}

TEST_F(Competition2ServiceTest, BadBuffersAreDroppedWithOneWarningAndChangeNothing) {
    // Leaves three players behind; the check at the end shows that no bad buffer touched them.
    Receive(GameMessage({.teams = {Three()}}));
    Take();
    auto truncated = GameMessage({.teams = {Three()}});
    truncated.resize(truncated.size() / 2);
    std::string badOffset = NoneMessage();
    // A FlatBuffer begins with the offset of its root table. Changing the lowest byte sends the
    // reader to a wrong place, although the length of the message is still right.
    badOffset[0] = '\x7f';
    struct Case {
        std::vector<std::string> attachments;
        std::string warning;
    };
    // An empty attachment and no attachment both have 0 bytes but get different warnings. The text
    // of three bytes is given its length because it contains zeros, and it is too short even for
    // the root offset of four bytes.
    const Case cases[] = {
        {{truncated},
         "(" + std::to_string(truncated.size()) + " bytes): not a competition message"},
        {{badOffset},
         "(" + std::to_string(badOffset.size()) + " bytes): not a competition message"},
        {{""}, "(0 bytes): not a competition message"},
        {{std::string("\x04\x00\x00", 3)}, "(3 bytes): not a competition message"},
        {{}, "(0 bytes): no attachment"},
    };
    for (const auto& c : cases) {
        // Cleared for every row, so the count below proves exactly one warning each.
        log.lines.clear();
        service->ReceiveMessage("race", c.attachments);
        EXPECT_TRUE(Take().empty()) << c.warning;
        ASSERT_EQ(log.lines.size(), 1u) << c.warning;
        EXPECT_EQ(log.lines[0],
                  "Warning: [event_slotrace] Dropped binary event \"race\" " + c.warning);
    }
    EXPECT_EQ(service->Players().size(), 3u);
}

TEST_F(Competition2ServiceTest, TheCountdownReportsNearStartsAtOnceAndFarOnesBeforeTheStart) {
    struct Case {
        std::int64_t inSeconds;
        Calls atOnce;
        Calls afterOneSecond;
    };
    // A start 3999 seconds ahead is already within the limit of 4000 and is reported at once with
    // its own value. One 4001 seconds ahead waits for a second and then reports 4000. A start that
    // is now or in the past reports nothing.
    const Case cases[] = {
        {3999, {"GamePreparing 3999"}, {}},
        {4001, {}, {"GamePreparing 4000"}},
        {0, {}, {}},
        {-60, {}, {}},
    };
    for (const auto& c : cases) {
        Receive(GameMessage({.start = InMs(c.inSeconds)}));
        auto now = Take();
        // The message also raises its usual game calls; everything that isn't a GamePreparing is
        // removed before comparing.
        now.erase(
            std::remove_if(now.begin(), now.end(),
                           [](const std::string& s) { return s.rfind("GamePreparing", 0) != 0; }),
            now.end());
        EXPECT_EQ(now, c.atOnce) << c.inSeconds;
        // The two runs lie on either side of the one-second mark: at 0.9 seconds nothing may have
        // come, at 1.1 seconds the report must be there.
        loop.RunFor(0.9);
        EXPECT_TRUE(Take().empty()) << c.inSeconds;
        loop.RunFor(0.2);
        EXPECT_EQ(Take(), c.afterOneSecond) << c.inSeconds;
    }
    EXPECT_TRUE(log.Has("Log: [event_slotrace] ClientGame -> Preparing game start in: 4001"));
}

TEST_F(Competition2ServiceTest, ACountdownOfAResetOrDestroyedServiceRaisesNothing) {
    Receive(GameMessage({.start = InMs(4001)}));
    Take();
    // The countdown would be due after one second, so running past that mark shows that Reset has
    // silenced it.
    service->Reset();
    loop.RunFor(1.1);
    EXPECT_TRUE(Take().empty());

    Receive(GameMessage({.start = InMs(4001)}));
    Take();
    // The pending countdown must not call into the service after its destruction.
    service.reset();
    loop.RunFor(1.1);
    EXPECT_TRUE(Take().empty());

    // A newer countdown, from any service, replaces a pending one.
    service = std::make_unique<Service>("", "event_slotrace");
    // A new service has empty slots; without recording it again the checks below would pass
    // without testing anything.
    Record(*service);
    Receive(GameMessage({.start = InMs(4001)}));
    Receive(GameMessage({.start = InMs(4003)}));
    Take();
    // The first countdown would report now. The second, 4003 seconds ahead, is due only after
    // three seconds, which the next run of 2.0 passes.
    loop.RunFor(1.1);
    EXPECT_TRUE(Take().empty());
    loop.RunFor(2.0);
    EXPECT_EQ(Take(), Calls{"GamePreparing 4000"});
}

TEST_F(Competition2ServiceTest, ResetDropsTheReportsButKeepsEventsRewardsAndCoins) {
    // Gives the service its first coin, so the next one counts as a second arrival, provided that
    // Reset keeps the coin states.
    Receive(GameMessage({.teams = {Three()}, .coins = {{"0", "1"}}}));
    Take();
    service->Reset();
    EXPECT_TRUE(service->Players().empty());
    Receive(GameMessage({.status = wire::GameStatus::FINISHED,
                         .teams = {Three()},
                         .stepProgress = {"9"},
                         .coins = {{"0", "2"}}}));
    // The players are new again, yet NewPlayerAdded is silent, as are GameUpdated and
    // GameFinished: Reset removed those slots. The coin and step reward slots still work, and so
    // does the event subscription.
    EXPECT_EQ(Take(), (Calls{"OnRoundEndTimeReceived", "CoinStateUpdated 0", "CoinStatesUpdated 1",
                             "AdditionalRewardsUpdated 9"}));
    // The status slots are gone as well, so a service has to be given its callbacks again after a
    // Reset.
    Receive(StatusMessage(wire::UserStatus::UNKNOWN));
    EXPECT_TRUE(Take().empty());
}

TEST_F(Competition2ServiceTest, EveryConnectBeginsWithInfoAndCommandsGoOutAsJson) {
    service->Connect(false);
    server.Last().Accept();
    service->SendOptInCommand();
    // The flag doesn't travel as a boolean: true sends an empty text and false sends "free".
    service->SendBetCommand(true);
    service->SendBetCommand(false);
    service->SendCancelCommand();
    service->SendCollectCommand();
    // Of all the commands only collect tells subscribers on the client that it was sent.
    EXPECT_EQ(Take(), Calls{"OnUserSendCollectCmd"});
    // "40" opens the Socket.IO namespace and each "42" is an event. Info goes out by itself, ahead
    // of the first command the test sends.
    EXPECT_EQ(server.Last().sent, (std::vector<std::string>{
                                      "40",
                                      R"(42["command",{"type":"info"}])",
                                      R"(42["command",{"type":"optin"}])",
                                      R"(42["command",{"type":"bet","data":""}])",
                                      R"(42["command",{"type":"bet","data":"free"}])",
                                      R"(42["command",{"type":"cancel"}])",
                                      R"(42["command",{"type":"collect"}])",
                                  }));
    EXPECT_TRUE(log.Has(R"(Log: [event_slotrace] Command send: {"type":"bet","data":"free"})"));
    EXPECT_NE(server.Last().url.find("userId=me"), std::string::npos);

    // "45" is a binary event and "1-" announces one attachment. The placeholder is filled by the
    // binary frame that follows, so the callback can come only after that.
    server.Last().Text(R"(451-["status",{"_placeholder":true,"num":0}])");
    server.Last().Binary(StatusMessage(wire::UserStatus::MATCHING));
    EXPECT_EQ(Take(), Calls{"StatusMatching"});

    // Connecting again opens a new connection, so Last() is a different one with its own list,
    // which again starts with info.
    service->Connect(false);
    server.Last().Accept();
    EXPECT_EQ(server.Last().sent,
              (std::vector<std::string>{"40", R"(42["command",{"type":"info"}])"}));
}

TEST_F(Competition2ServiceTest, TheAddressIsTheLiveOrTheDevelopmentSocketOfTheOutputData) {
    using core::Configuration::ApiServiceConfig;
    using features::competitions::Competition2Shared::SocketAddress;
    const auto output = foundation::json::Value::Parse(
        R"({"socket":"wss://live/race","socket_dev":"ws://dev/race"})");
    EXPECT_EQ(SocketAddress(output), "wss://live/race") << "no configuration: live";
    // The address is chosen by the configuration found in the active scene, so it has to be placed
    // there and initialized first.
    auto& config = loop.Scenes()
                       .ActiveScene()
                       .CreateObject("Config")
                       .AddComponent<core::Configuration::Config>();
    config.Initialize();
    config.apiServiceConfig.SetServerEndpoint(ApiServiceConfig::Server::Staging3);
    EXPECT_EQ(SocketAddress(output), "ws://dev/race");
    // With a staging server chosen only "socket_dev" counts. If it is missing the address is
    // empty; the live one isn't used in its place.
    EXPECT_EQ(SocketAddress(foundation::json::Value::Parse(R"({"socket":"wss://live/race"})")), "");
    EXPECT_EQ(SocketAddress(foundation::json::Value::Parse(R"({"socket":7})")), "");
    // Data that isn't an object gives an empty address too, without an error.
    EXPECT_EQ(SocketAddress(foundation::json::Value::Parse("[]")), "");
}

// Adds nothing to the shared fixture; it gives the request tests a suite name of their own.
class InitDataRequestTest : public CompetitionFixture {};

TEST_F(InitDataRequestTest, MapsVisibilityAndTheLevelRewards) {
    std::shared_ptr<InitDataResponse> answer;
    auto request = std::make_shared<InitDataRequest>();
    request->Request([&](const std::shared_ptr<InitDataResponse>& r) { answer = r; });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].url.find("/competitions2/initial"), std::string::npos);
    const auto body = foundation::json::Value::Parse(sent[0].body);
    EXPECT_EQ(body["deviceId"].Dump(), R"("device-1")");
    // Exactly two fields may be sent, so an extra one in the request fails here and the body is
    // printed.
    EXPECT_EQ(body.Size(), 2u) << sent[0].body;
    // Each level has a different state. Levels 2 and 3 come without a Reward, the amount is a
    // number where the emulator test reads a text, and the AdditionalRewards entry has an unknown
    // field; none of this may stop the mapping.
    AnswerJson(R"({"status":200,"visible":true,"Config":{"Rewards":[
        {"Level":1,"Flags":3,"State":"reward-collectable","Reward":{"Type":"chips","Amount":5000}},
        {"Level":2,"Flags":6,"State":"reward-collected"},
        {"Level":3,"Flags":9,"State":"locked"}],"AdditionalRewards":[{"x":1}],"TrackedOnlyGui":true}})");
    // The callback runs from the loop, so the answer pointer stays null until a frame has
    // processed the response.
    ASSERT_TRUE(loop.RunUntil([&] { return answer != nullptr; }, 1.0));
    EXPECT_TRUE(answer->Visible);
    ASSERT_TRUE(answer->Config);
    ASSERT_EQ(answer->Config->Rewards.size(), 3u);
    const auto& rewards = answer->Config->Rewards;
    EXPECT_EQ(rewards[0].Flags, 3);
    EXPECT_EQ(rewards[0].Reward.Type, "chips");
    EXPECT_TRUE(rewards[0].IsCollectable());
    EXPECT_FALSE(rewards[0].IsCollected());
    EXPECT_TRUE(rewards[1].IsCollected());
    // "locked" is neither of the two known states, so both checks are false.
    EXPECT_FALSE(rewards[2].IsCollectable() || rewards[2].IsCollected());
    EXPECT_TRUE(answer->Config->TrackedOnlyGui);
}

TEST_F(InitDataRequestTest, AnAnswerWithoutConfigIsInvisibleWithoutConfig) {
    std::shared_ptr<InitDataResponse> answer;
    std::make_shared<InitDataRequest>()->Request(
        [&](const std::shared_ptr<InitDataResponse>& r) { answer = r; });
    AnswerJson(R"({"status":200})");
    ASSERT_TRUE(loop.RunUntil([&] { return answer != nullptr; }, 1.0));
    // A missing "visible" reads as false, and a missing "Config" leaves the optional empty instead
    // of giving a default one, so callers have to test it before use.
    EXPECT_FALSE(answer->Visible);
    EXPECT_FALSE(answer->Config);
}

}  // namespace
}  // namespace competitiontest
