// Both competition services against the emulator's competition servers on loopback: info
// first on every connect (again after the server disconnects), a scripted race's callbacks in
// order, the commands in the socket log, the duel's bet choices, numeric bet and avatar gate,
// "competitions2/initial", and the "competition-garbage" scenario.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/BuildSettings.h"
#include "core/data/AvatarDataCache.h"
#include "core/network/socket/SocketTestSupport.h"
#include "core/network/transport/ApiManager.h"
#include "features/competitions/highrollerduel/HighrollerDuelService.h"
#include "features/competitions/shared/Competition2Service.h"
#include "features/competitions/shared/CompetitionCountdown.h"
#include "features/competitions/shared/InitDataRequest.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"

namespace competitiontest {
namespace {

namespace json = foundation::json;
namespace Competition2Shared = features::competitions::Competition2Shared;
namespace Duel = features::competitions::HighrollerDuel::Service;
using core::network::ApiManager;
using core::network::RequestContext;

// Used for the sign-up and later by the request context, so the requests of a test belong to the
// same device as its session.
constexpr const char* kDeviceId = "d-competitions";

// Has no behaviour of its own; the countdown needs a component to run on.
class Host : public platform::engine::Component {};

// Runs the real services over real sockets and on real time, so tests wait for calls instead of
// running a fixed number of frames. The constructor signs up a user at the test's own emulator, a
// test then creates the service it needs and connects it, and the callbacks gather in one list
// that is never cleared.
class CompetitionsAgainstEmulator : public ::testing::Test {
protected:
    CompetitionsAgainstEmulator() {
        // Makes a frame 5 ms long, short against the 100 ms ticks that the tests configure.
        loop.SetTargetFrameRate(200);
        core::data::AvatarDataCache::ResetForTesting();
        Competition2Shared::Countdown::SetHost([this] { return &host; });
        // The keys themselves stand in for translations and error dialogs are swallowed; only the
        // service address matters, and it is the emulator's.
        ApiManager::Services services;
        services.apiServiceUrl = [this] { return sim.BaseUrl(); };
        services.translate = [](const std::string& key) { return key; };
        services.showError = [](const std::string&, std::function<void()>, const std::string&) {};
        api = std::make_unique<ApiManager>(std::move(services));
        // The password for the sign-up comes from the settings in the source tree, so the test
        // depends on CASINO_SOURCE_DIR pointing to it.
        const auto settings = core::Configuration::BuildSettings::FromFile(
            std::filesystem::path(CASINO_SOURCE_DIR) / "content" / "build" / "settings.json");
        json::Value signUp = json::Value::Object();
        signUp.Set("deviceId", json::Value(kDeviceId));
        signUp.Set("password", json::Value(settings.QuickPlayPassword()));
        signUp.Set("age", json::Value(true));
        const auto answer = json::Value::Parse(sim.Post("/quickSignup", signUp.Dump()).body);
        sessionId = answer["session"]["id"].AsString();
        json::Value session = json::Value::Object();
        session.Set("deviceId", json::Value(kDeviceId));
        session.Set("sessionId", json::Value(*sessionId));
        // The user's id is taken from a heartbeat, which needs the session id from the sign-up;
        // the order of the two posts can't be changed.
        userId = json::Value::Parse(sim.Post("/heartbeat", session.Dump()).body)["user"]["id"]
                     .AsString();
        // These providers are static and the last two capture the fixture, so they have to be
        // cleared before it goes away.
        RequestContext::SetDeviceIdProvider([] { return std::optional<std::string>(kDeviceId); });
        RequestContext::SetSessionIdProvider([this] { return sessionId; });
        core::network::BaseSocket::SetUserIdProvider([this] { return userId; });
    }
    ~CompetitionsAgainstEmulator() override {
        // The services go first, while the loop, the host and the providers they may use still
        // exist. The static providers are emptied after that, or the next user would call into a
        // destroyed fixture.
        race.reset();
        duel.reset();
        api.reset();
        core::data::AvatarDataCache::ResetForTesting();
        core::network::BaseSocket::SetUserIdProvider({});
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        Competition2Shared::Countdown::SetHost({});
    }

    // The last part of the path selects the competition server: "slot-race", "duel" or "derby".
    std::string Url(const std::string& kind) const {
        return "ws://127.0.0.1:" + std::to_string(sim.Port()) + "/competitions/" + kind;
    }
    // Records bare names for most callbacks. The seconds of GamePreparing are dropped because they
    // depend on real time, and slots left unset here, such as PlayerUpdated, don't show up in the
    // expected lists.
    void RecordRace(Competition2Shared::Service& s) {
        auto add = [this](std::string call) { calls.push_back(std::move(call)); };
        s.StatusUnknown = [add] { add("StatusUnknown"); };
        s.StatusOptIn = [add] { add("StatusOptIn"); };
        s.StatusPaid = [add] { add("StatusPaid"); };
        s.StatusMatching = [add] { add("StatusMatching"); };
        s.StatusRunning = [add] { add("StatusRunning"); };
        s.StatusClaim = [add] { add("StatusClaim"); };
        s.StatusPending = [add](const std::optional<Competition2Shared::ClientReward>& reward,
                                const Competition2Shared::StepRewards&) {
            add("StatusPending " + (reward ? reward->Reward : std::string("-")));
        };
        s.GamePreparing = [add](int) { add("GamePreparing"); };
        s.NewPlayerAdded = [add](const Competition2Shared::PlayerPtr&) { add("NewPlayerAdded"); };
        s.GameUpdated = [add] { add("GameUpdated"); };
        s.GameFinished = [add] { add("GameFinished"); };
    }
    // Counts over all calls since the start of the test. A call that has already arrived satisfies
    // the wait at once, so waiting for a second StatusUnknown needs a count of 2. Returns false
    // after the timeout, which is why callers assert the result.
    bool WaitFor(const std::string& call, std::size_t count = 1, double timeout = 15) {
        return loop.RunUntil(
            [&] {
                return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call)) >=
                       count;
            },
            timeout);
    }
    // The socket log's commands of one server, as "type" or "type data".
    std::vector<std::string> Commands(const std::string& server) {
        std::vector<std::string> commands;
        const auto entries = json::Value::Parse(sim.SocketLog());
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            const auto entry = entries.At(i);
            // The log holds other events and other servers too; entries without these two texts
            // are skipped.
            if (entry["server"].IsString() && entry["server"].AsString() == server &&
                entry["event"].IsString() && entry["event"].AsString() == "command") {
                const auto command = entry["args"].At(0);
                // A numeric bet becomes "bet 250" and a command without data just "info". Dump
                // would put quotes around a text, so a bet sent as text can't pass for a number.
                commands.push_back(command["type"].AsString() +
                                   (command["data"].IsNull() ? "" : " " + command["data"].Dump()));
            }
        }
        return commands;
    }
    // Polls the emulator (a blocking call) every few frames until the check holds.
    bool WaitForSim(const std::function<bool()>& check, double timeout = 10) {
        int frames = 0;
        return loop.RunUntil([&] { return ++frames % 10 == 0 && check(); }, timeout);
    }

    sockettest::LogRecorder log{{"event_slotrace", "event_duel"}};
    testsupport::BackendSim sim;
    platform::engine::SteadyClock clock;
    // Takes the clock declared before it, so the two may not change places.
    platform::engine::Loop loop{clock};
    Host& host = platform::engine::Object::Create("App").AddComponent<Host>();
    std::unique_ptr<ApiManager> api;
    std::optional<std::string> sessionId;
    std::string userId;
    // Declared before the services, so it is destroyed after them and their callbacks always have
    // a list to write to.
    std::vector<std::string> calls;
    std::unique_ptr<Competition2Shared::Service> race;
    std::unique_ptr<Duel::Service> duel;
};

TEST_F(CompetitionsAgainstEmulator, EveryConnectBeginsWithInfo) {
    race = std::make_unique<Competition2Shared::Service>(Url("slot-race"), "event_slotrace");
    RecordRace(*race);
    race->Connect(false);
    ASSERT_TRUE(WaitFor("StatusUnknown"));
    EXPECT_EQ(race->WagerAmount(), 25000);
    // The emulator drops the connection and the test doesn't call Connect again: the second status
    // can only come from the service's own reconnect.
    sim.Disconnect(userId);
    ASSERT_TRUE(WaitFor("StatusUnknown", 2));
    EXPECT_EQ(Commands("slot-race"), (std::vector<std::string>{"info", "info"}));
}

TEST_F(CompetitionsAgainstEmulator, AScriptedRaceArrivesInOrder) {
    // Has to be posted before the service connects, so that the race runs with these times.
    sim.Post("/__sim/competition/config",
             R"({"server":"slot-race","matchMs":100,"prepareMs":2500,"tickMs":100,"runTicks":3})");
    race = std::make_unique<Competition2Shared::Service>(Url("slot-race"), "event_slotrace");
    RecordRace(*race);
    race->Connect(false);
    ASSERT_TRUE(WaitFor("StatusUnknown"));
    race->SendOptInCommand();
    // On the slot race the result's reward is the flags won.
    ASSERT_TRUE(WaitFor("StatusPending 2"));
    // The last GameUpdated belongs to the FINISHED message, which updates the game before it
    // raises GameFinished. Waiting for the final StatusPending ensures that the whole list is in.
    const std::vector<std::string> expected = {
        "StatusUnknown",  "StatusOptIn",    "StatusMatching", "NewPlayerAdded", "NewPlayerAdded",
        "NewPlayerAdded", "NewPlayerAdded", "GameUpdated",    "StatusRunning",  "GameUpdated",
        "GameUpdated",    "GameUpdated",    "GameFinished",   "StatusPending 2"};
    auto seen = calls;
    // The start lies 2.5 s ahead of the PREPARING game: its countdown reports at once.
    const auto preparing = std::find(seen.begin(), seen.end(), "GamePreparing");
    // Stops the test here if the call is missing, because erasing the end iterator below would be
    // undefined.
    ASSERT_NE(preparing, seen.end());
    // Index 3 is right behind StatusUnknown, StatusOptIn and StatusMatching.
    EXPECT_EQ(preparing - seen.begin(), 3) << "before the competitors";
    // Its place has been checked, so it is taken out and the rest can be compared with the fixed
    // list.
    seen.erase(preparing);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(race->Players().size(), 4u);
    EXPECT_EQ(race->FindPlayer(userId)->Progress, 100);
    ASSERT_TRUE(race->RoundReward());
    EXPECT_EQ(race->RoundReward()->Place, "1");

    // The 2 flags lift the new player's 3 to the first level: a claim instead of the next round.
    race->SendCollectCommand();
    ASSERT_TRUE(WaitFor("StatusClaim"));
    EXPECT_EQ(Commands("slot-race"), (std::vector<std::string>{"info", "optin", "collect"}));
}

TEST_F(CompetitionsAgainstEmulator, TheDuelBetsANumberAndWaitsForItsAvatars) {
    sim.Post("/__sim/competition/config",
             R"({"server":"duel","matchMs":100,"prepareMs":100,"tickMs":100,"runTicks":2})");
    duel = std::make_unique<Duel::Service>(Url("duel"), "event_duel");
    std::vector<std::int32_t> bets;
    std::vector<std::string> names;
    // Copies the choices, as the test uses them after the callback has returned.
    duel->StatusUnknown = [&](const Duel::Service::Bets& b) { bets = b; };
    duel->NewPlayerAdded = [&](const Duel::PlayerPtr& p) { names.push_back(p->Avatar->Name); };
    duel->GameUpdated = [&] { calls.push_back("GameUpdated"); };
    duel->GameFinished = [&] { calls.push_back("GameFinished"); };
    duel->Connect(false);
    ASSERT_TRUE(loop.RunUntil([&] { return !bets.empty(); }, 15));
    EXPECT_EQ(bets, (std::vector<std::int32_t>{500, 250, 100}));
    // The second of 500, 250 and 100, so the log must show 250 as a number.
    duel->SendBetCommand(bets[1]);
    ASSERT_TRUE(WaitFor("GameFinished"));
    // GameFinished doesn't wait for the avatars but GameUpdated does, so the updates may still be
    // missing when the game is over.
    ASSERT_TRUE(WaitFor("GameUpdated", 2));
    EXPECT_EQ(duel->Players().size(), 2u);
    EXPECT_TRUE(std::all_of(duel->Players().begin(), duel->Players().end(),
                            [](const Duel::PlayerPtr& p) { return p->IsReady(); }));
    // Only one name is looked up, since the order in which avatars arrive isn't fixed.
    EXPECT_NE(std::find(names.begin(), names.end(), "Racer 1"), names.end());
    EXPECT_EQ(Commands("duel"), (std::vector<std::string>{"info", "bet 250"}));
}

TEST_F(CompetitionsAgainstEmulator, TheInitialDataIsVisibleWithTheFlagLadder) {
    auto task =
        std::make_shared<features::competitions::Endpoints::InitDataRequest>()->RequestAsync();
    // The result may be read only once the task is complete, and it is the loop that moves the
    // request forward.
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
    const auto answer = task.Result();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->Visible);
    ASSERT_TRUE(answer->Config);
    // Guards the access to the third level below.
    ASSERT_EQ(answer->Config->Rewards.size(), 3u);
    // A new player's 3 flags reach no level yet.
    for (const auto& level : answer->Config->Rewards) {
        EXPECT_FALSE(level.IsCollectable() || level.IsCollected()) << level.Level;
    }
    EXPECT_EQ(answer->Config->Rewards[2].Reward.Amount, "250000");
}

TEST_F(CompetitionsAgainstEmulator, GarbageAfterEveryMessageIsDroppedWithWarnings) {
    // Set before connecting, so that the very first status is already followed by garbage.
    sim.Scenario("competition-garbage");
    // The derby's info starts no race: one status to garble.
    race = std::make_unique<Competition2Shared::Service>(Url("derby"), "event_slotrace");
    RecordRace(*race);
    race->Connect(false);
    ASSERT_TRUE(WaitFor("StatusUnknown"));
    // Waits for the warning about the missing attachment, so the counts below see both dropped
    // messages.
    ASSERT_TRUE(loop.RunUntil([&] { return log.Has("no attachment"); }, 10));
    // The valid status got through and neither of the broken ones raised a callback.
    EXPECT_EQ(calls, std::vector<std::string>{"StatusUnknown"});
    // One warning per broken message: one has an attachment that can't be read, the other has
    // none.
    EXPECT_EQ(log.Count("Warning: [event_slotrace] Dropped binary event \"competition\""), 2u);
    EXPECT_EQ(log.Count("bytes): not a competition message"), 1u);
    EXPECT_EQ(log.Count("Dropped binary event \"competition\" (0 bytes): no attachment"), 1u);
    // Dropping a message doesn't cost the connection, so later messages can still arrive.
    EXPECT_EQ(race->SocketState(), platform::net::SocketIoState::Open);
}

}  // namespace
}  // namespace competitiontest
