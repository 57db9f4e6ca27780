// The duel's service: bet choices from UNKNOWN and again for NONE, the numeric bet, and the
// avatar gate (cached, loaded later, unknown to the backend, FINISHED while a load is pending).

#include "features/competitions/highrollerduel/HighrollerDuelService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/AvatarDataCache.h"
#include "features/competitions/highrollerduel/DuelMessages_generated.h"
#include "features/competitions/shared/CompetitionFixture.h"
#include "features/competitions/shared/TestMessages.h"

namespace competitiontest {
namespace {

namespace duel = features::competitions::HighrollerDuel::Competitions2;
using core::data::AvatarDataCache;
using features::competitions::Competition2Shared::ClientReward;
using features::competitions::Competition2Shared::StepRewards;
using DuelPlayerPtr = features::competitions::HighrollerDuel::Service::PlayerPtr;
using DuelService = features::competitions::HighrollerDuel::Service::Service;
using Calls = std::vector<std::string>;

// Serializes a ClientMessage of type STATUS the way the backend would send it. FlatBuffers can't
// nest builds, so the reward, the strings and the vector of amounts are written before the status
// table that refers to them. Without a reward the offset stays null and the field is left out. The
// vector is written even for no amounts, so such a status carries an empty list, not a missing
// one.
std::string DuelStatus(duel::UserStatus status, std::vector<std::string> amounts = {},
                       bool withReward = false) {
    flatbuffers::FlatBufferBuilder fbb;
    flatbuffers::Offset<duel::ClientReward> reward;
    if (withReward) {
        // The tests read back the first text as Reward and the fourth as Coins, so this reward is
        // recorded as "5000/40".
        reward = duel::CreateClientRewardDirect(fbb, "5000", "1", "100", "40", "0");
    }
    std::vector<flatbuffers::Offset<flatbuffers::String>> texts;
    for (const auto& a : amounts) {
        texts.push_back(fbb.CreateString(a));
    }
    const auto payload = duel::CreateClientStatus(fbb, status, reward, fbb.CreateString("250"),
                                                  fbb.CreateVector(texts));
    fbb.Finish(duel::CreateClientMessage(fbb, duel::ClientType::STATUS,
                                         duel::ClientPayload::ClientStatus, payload.Union()));
    return Bytes(fbb);
}

std::shared_ptr<core::data::Avatar::AvatarData> Avatar(std::string name) {
    auto data = std::make_shared<core::data::Avatar::AvatarData>();
    data->Name = std::move(name);
    return data;
}

// Feeds serialized messages straight into the service, mostly without a connection, and compares
// the recorded callbacks as one ordered list. The shared fixture supplies the scripted socket
// server, the captured HTTP requests, the log and the loop that completes avatar loads.
class HighrollerDuelServiceTest : public CompetitionFixture {
protected:
    HighrollerDuelServiceTest() {
        // The avatar cache is static and outlives a test. An entry left by an earlier test would
        // turn an opponent that has to be loaded into a cached one, so it is emptied here and
        // again in the destructor.
        AvatarDataCache::ResetForTesting();
        // Each slot copies this lambda, because the local ends with the constructor while the
        // slots live as long as the service.
        auto add = [this](std::string call) { calls.push_back(std::move(call)); };
        auto& s = *service;
        s.OnRoundEndTimeReceived = [add](const DuelService::RoundEndTime&) { add("RoundEnd"); };
        // Reads the name through the player's Avatar, so the service has to set one before it
        // reports a player. An opponent without data shows as "rival()".
        s.NewPlayerAdded = [add](const DuelPlayerPtr& p) {
            add("NewPlayerAdded " + p->UserId + "(" + p->Avatar->Name + ")");
        };
        s.PlayerUpdated = [add](const DuelPlayerPtr& p) { add("PlayerUpdated " + p->UserId); };
        s.GameUpdated = [add] { add("GameUpdated"); };
        s.AdditionalRewardsUpdated = [add](const StepRewards& r) {
            add("AdditionalRewardsUpdated " + std::to_string(r.size()));
        };
        s.GameFinished = [add] { add("GameFinished"); };
        s.StatusUnknown = [add](const DuelService::Bets& bets) {
            std::string text = "StatusUnknown";
            for (auto b : bets) {
                text += " " + std::to_string(b);
            }
            add(text);
        };
        // Writes "-" for a missing reward and adds " list" only if the optional list is set, so a
        // list that should be absent changes the recorded text.
        s.StatusPending = [add](const std::optional<ClientReward>& reward,
                                const std::optional<StepRewards>& list) {
            add("StatusPending " + (reward ? reward->Reward + "/" + reward->Coins : "-") +
                (list ? " list" : ""));
        };
        s.StatusMatching = [add] { add("StatusMatching"); };
    }
    ~HighrollerDuelServiceTest() override { AvatarDataCache::ResetForTesting(); }

    // The attachment belongs to this call, not to the service, so the bytes stay valid even if a
    // handler destroys the service halfway through.
    void Receive(const std::string& bytes) {
        const std::vector<std::string> attachments{bytes};
        service->ReceiveMessage("duel", attachments);
    }
    // Returns the calls since the last Take and empties the record, so each expectation covers
    // just the messages in between.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    // Two teams of one player, "me" being the local user. The steps come in falling order, so a
    // test can tell whether the service sorts them.
    static Game Duel(wire::GameStatus status = wire::GameStatus::RUNNING) {
        return {.status = status,
                .teams = {{{.id = "me"}}, {{.id = "rival"}}},
                .stepProgress = {"60", "30"}};
    }

    std::unique_ptr<DuelService> service =
        std::make_unique<DuelService>("ws://127.0.0.1:1/competitions/duel", "event_duel");
    std::vector<std::string> calls;
};

TEST_F(HighrollerDuelServiceTest, BetChoicesComeWithUnknownAndAgainWithNone) {
    // NONE repeats the last bet choices, so before the first UNKNOWN there is nothing to raise and
    // the message is only logged.
    Receive(NoneMessage());
    EXPECT_TRUE(Take().empty()) << "no choices yet";
    EXPECT_EQ(log.Count("Log: [event_duel] ClientMessage -> NONE before any bet choices: ignored"),
              1u);

    // A text that is no number becomes 0 and keeps its place, so "abc", "100" gives 0 and 100. An
    // empty list still counts as received choices: NONE raises StatusUnknown for it, unlike at the
    // start of the test.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"500", "250", "100"}, "StatusUnknown 500 250 100"},
        {{"abc", "100"}, "StatusUnknown 0 100"},
        {{}, "StatusUnknown"},
    };
    for (const auto& [amounts, expected] : cases) {
        Receive(DuelStatus(duel::UserStatus::UNKNOWN, amounts));
        // This status carries an empty list of amounts too, yet the NONE after it brings back the
        // first list. Only UNKNOWN may replace the stored choices.
        Receive(DuelStatus(duel::UserStatus::MATCHING));
        Receive(NoneMessage());
        EXPECT_EQ(Take(), (Calls{expected, "StatusMatching", expected}));
    }
    EXPECT_TRUE(log.Has("Log: [event_duel] ClientMessage -> Payload: ClientStatus"));
}

TEST_F(HighrollerDuelServiceTest, PendingCarriesTheRewardAndNoList) {
    Receive(DuelStatus(duel::UserStatus::PENDING, {}, true));
    // A second PENDING without a reward must report none; the 5000 of the first may not be carried
    // over.
    Receive(DuelStatus(duel::UserStatus::PENDING));
    EXPECT_EQ(Take(), (Calls{"StatusPending 5000/40", "StatusPending -"}));
}

TEST_F(HighrollerDuelServiceTest, TheBetIsANumberAndCollectRaisesNothing) {
    service->Connect(false);
    server.Last().Accept();
    service->SendBetCommand(250);
    service->SendCancelCommand();
    service->SendCollectCommand();
    // "40" opens the Socket.IO namespace and "42" marks an event. The bet travels as the bare
    // number 250, where the shared service sends a text, and info goes out before any other
    // command.
    EXPECT_EQ(server.Last().sent, (std::vector<std::string>{
                                      "40",
                                      R"(42["command",{"type":"info"}])",
                                      R"(42["command",{"type":"bet","data":250}])",
                                      R"(42["command",{"type":"cancel"}])",
                                      R"(42["command",{"type":"collect"}])",
                                  }));
    EXPECT_TRUE(Take().empty());
}

TEST_F(HighrollerDuelServiceTest, CachedCompetitorsAreReportedAtOnce) {
    AvatarDataCache::AddOrReplace("me", Avatar("Me"));
    AvatarDataCache::AddOrReplace("rival", Avatar("Rival"));
    Receive(GameMessage(Duel(wire::GameStatus::PREPARING)));
    // With both avatars cached nothing holds the game back, so all calls come within
    // ReceiveMessage. For a new player the duel raises NewPlayerAdded and then PlayerUpdated.
    EXPECT_EQ(Take(), (Calls{"RoundEnd", "NewPlayerAdded me(Me)", "PlayerUpdated me",
                             "NewPlayerAdded rival(Rival)", "PlayerUpdated rival", "GameUpdated",
                             "AdditionalRewardsUpdated 2"}));
    // The message listed 60 before 30, so 30 in front shows the sorting by progress.
    EXPECT_EQ(service->AdditionalRewards().front().Progress, "30");
    Receive(GameMessage(Duel()));
    EXPECT_EQ(Take(), (Calls{"RoundEnd", "PlayerUpdated me", "PlayerUpdated rival", "GameUpdated",
                             "AdditionalRewardsUpdated 2"}));
    EXPECT_TRUE(sent.empty()) << "no avatar load";
    // This game has no teams at all. The shared service starts a new player list on PREPARING; the
    // duel keeps the two it has.
    Receive(GameMessage({.status = wire::GameStatus::PREPARING}));
    EXPECT_EQ(service->Players().size(), 2u) << "a PREPARING game keeps the last duel's players";
}

TEST_F(HighrollerDuelServiceTest, AnOpponentLoadedLaterIsReportedWhenTheLoadCompletes) {
    AvatarDataCache::AddOrReplace("me", Avatar("Me"));
    Receive(GameMessage(Duel()));
    // GameUpdated and the step rewards are held back until every competitor has an avatar; "me" is
    // cached and is reported without waiting for "rival".
    EXPECT_EQ(Take(), (Calls{"RoundEnd", "NewPlayerAdded me(Me)", "PlayerUpdated me"}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("rival"), std::string::npos);

    AnswerJson(R"({"status":200,"avatarData":{"rival":{"_id":"rival","name":"Rival"}}})");
    // The answer is processed by the loop, not inside AnswerJson. The wait ends with the first new
    // call, and the next line expects all four, so they have to arrive together.
    ASSERT_TRUE(loop.RunUntil([&] { return !calls.empty(); }, 1.0));
    EXPECT_EQ(Take(), (Calls{"NewPlayerAdded rival(Rival)", "PlayerUpdated rival", "GameUpdated",
                             "AdditionalRewardsUpdated 2"}));
    EXPECT_EQ(service->AdditionalRewards().size(), 2u);
}

TEST_F(HighrollerDuelServiceTest, AnOpponentTheBackendDoesNotKnowIsReadyWithAnEmptyAvatar) {
    AvatarDataCache::AddOrReplace("me", Avatar("Me"));
    Receive(GameMessage(Duel()));
    // Drops the calls made before the load; otherwise the wait below would end at once.
    Take();
    // A successful answer that doesn't mention "rival" must still open the gate, or the duel would
    // wait for good.
    AnswerJson(R"({"status":200,"avatarData":{}})");
    ASSERT_TRUE(loop.RunUntil([&] { return !calls.empty(); }, 1.0));
    EXPECT_EQ(Take(), (Calls{"NewPlayerAdded rival()", "PlayerUpdated rival", "GameUpdated",
                             "AdditionalRewardsUpdated 2"}));

    // Cached as unknown: the next duel takes it from the cache.
    auto next = std::make_unique<DuelService>("", "event_duel");
    bool updated = false;
    next->GameUpdated = [&] { updated = true; };
    const std::vector<std::string> attachments{GameMessage(Duel())};
    next->ReceiveMessage("duel", attachments);
    // No frame has run since the message, so the gate can only have opened from the cache.
    EXPECT_TRUE(updated);
    EXPECT_TRUE(next->FindPlayer("rival")->IsReady());
}

TEST_F(HighrollerDuelServiceTest, FinishedArrivesWhileTheLoadIsPendingAndTheLoadOutlivesNoService) {
    AvatarDataCache::AddOrReplace("me", Avatar("Me"));
    Receive(GameMessage(Duel(wire::GameStatus::FINISHED)));
    // GameFinished isn't held back by the gate, while GameUpdated is still missing because "rival"
    // has no avatar yet.
    EXPECT_EQ(Take(),
              (Calls{"RoundEnd", "NewPlayerAdded me(Me)", "PlayerUpdated me", "GameFinished"}));
    service.reset();
    AnswerJson(R"({"status":200,"avatarData":{"rival":{"_id":"rival","name":"Rival"}}})");
    // No call is expected, so there is nothing to wait for; a few frames give the answer time to
    // be processed.
    loop.RunFrames(5);
    EXPECT_TRUE(Take().empty());
    // The load ends in the cache although the service that asked for it is gone, so "rival" isn't
    // left marked as loading.
    EXPECT_TRUE(AvatarDataCache::LoadingIDs().empty());
}

TEST_F(HighrollerDuelServiceTest, AHandlerThatDestroysTheServiceEndsTheMessage) {
    AvatarDataCache::AddOrReplace("me", Avatar("Me"));
    AvatarDataCache::AddOrReplace("rival", Avatar("Rival"));
    service->NewPlayerAdded = [this](const DuelPlayerPtr& player) {
        // Recorded before the reset: the slot that holds this lambda belongs to the service, so
        // the captured pointer may not be read once the service is destroyed.
        calls.push_back("NewPlayerAdded " + player->UserId);
        service.reset();
    };
    Receive(GameMessage(Duel(wire::GameStatus::FINISHED)));
    // Everything after the first player is missing, even PlayerUpdated for "me" and the
    // GameFinished that this status would raise.
    EXPECT_EQ(Take(), (Calls{"RoundEnd", "NewPlayerAdded me"}));
}

TEST_F(HighrollerDuelServiceTest, ResetKeepsNewPlayerAddedRoundEndAndRewards) {
    AvatarDataCache::AddOrReplace("me", Avatar("Me"));
    AvatarDataCache::AddOrReplace("rival", Avatar("Rival"));
    Receive(GameMessage(Duel()));
    Take();
    service->Reset();
    EXPECT_TRUE(service->Players().empty());
    Receive(GameMessage(Duel(wire::GameStatus::FINISHED)));
    // After Reset both players count as new again, but PlayerUpdated, GameUpdated and GameFinished
    // no longer report. Unlike the shared service, the duel keeps NewPlayerAdded.
    EXPECT_EQ(Take(), (Calls{"RoundEnd", "NewPlayerAdded me(Me)", "NewPlayerAdded rival(Rival)",
                             "AdditionalRewardsUpdated 2"}));
}

TEST_F(HighrollerDuelServiceTest, TheCountdownIsTheSharedOne) {
    bool early = false;
    service->GamePreparing = [&](int seconds) { early = seconds == 4000; };
    // The start is 4001 seconds ahead and the countdown reports at 4000, so the call is due after
    // one second; 1.1 seconds leave some margin.
    Receive(GameMessage({.start = InMs(4001)}));
    loop.RunFor(1.1);
    EXPECT_TRUE(early);
}

TEST_F(HighrollerDuelServiceTest, BadBuffersAreDroppedWithOneWarning) {
    std::string bytes = DuelStatus(duel::UserStatus::UNKNOWN, {"500"});
    // Cutting the end off leaves tables or strings pointing past the buffer, which has to be
    // noticed before any field is read.
    bytes.resize(bytes.size() - 6);
    Receive(bytes);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log.Has("Warning: [event_duel] Dropped binary event \"duel\" (" +
                        std::to_string(bytes.size()) + " bytes): not a competition message"));
    // The cut message was an UNKNOWN with a valid amount, so choices set here would mean that part
    // of it was applied.
    EXPECT_FALSE(service->BetChoices());
}

}  // namespace
}  // namespace competitiontest
