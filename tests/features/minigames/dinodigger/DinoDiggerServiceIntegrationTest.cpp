// The digging socket against the emulator's digging server on loopback: the address built as
// the event builds it, "userId" once in the handshake, info after every connect (again after
// the server disconnects), the scripted game's callbacks in order, the end and the collect,
// and "dinodigger-garbage": each unreadable attachment is one error line, the game goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/BuildSettings.h"
#include "core/network/socket/SocketTestSupport.h"
#include "features/minigames/dinodigger/DinoDiggerService.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"

namespace dinodiggertest {
namespace {

namespace json = foundation::json;
namespace DinoDigger = features::minigames::DinoDigger;

// Signs a player up over HTTP, reads the socket address from the backend's answer, and turns each
// callback of the connected service into a short text in calls. The tests run the loop until an
// expected text or log line appears, then compare the recorded order with the simulator's own
// socket log. The user id links the two sides, because the handshake carries it and the
// simulator's controls pick the player by it. SetUp therefore installs the id provider before a
// test can connect.
constexpr const char* kDeviceId = "d-dinodigger";

class DinoDiggerAgainstEmulator : public ::testing::Test {
protected:
    void SetUp() override {
        // A frame lasts about 5 ms at this rate, so the waits below notice an arrived packet
        // quickly.
        loop.SetTargetFrameRate(200);
        // Scenario is virtual and is called here rather than in a constructor, so a derived
        // fixture's override takes effect. The scenario is chosen before the player signs up.
        ASSERT_EQ(sim.Post("/__sim/scenario", R"({"name": ")" + Scenario() + R"("})").status, 200);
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
        session.Set("sessionId", json::Value(sessionId));
        // The sign-up answer is used for the session id alone; the user id comes from the
        // heartbeat made with that session.
        userId = json::Value::Parse(sim.Post("/heartbeat", session.Dump()).body)["user"]["id"]
                     .AsString();
        const auto socket = json::Value::Parse(
            sim.Post("/competitions3/initData", session.Dump()).body)["Data"]["Socket"];
        // Host and path are joined with nothing between them, so any separator has to be part of
        // one of them.
        address = socket["Host"].AsString() + socket["Path"].AsString();
        // The provider is static and captures this fixture, so TearDown has to take it out again.
        core::network::BaseSocket::SetUserIdProvider([this] { return userId; });
        service = std::make_unique<DinoDigger::Service>(address);
        // Captures only this and is copied into each subscriber, so the lambdas stay valid after
        // SetUp returns.
        auto add = [this](std::string call) { calls.push_back(std::move(call)); };
        service->OnGameStatusChanged.Subscribe([add](DinoDigger::GameStatus s) {
            add("status " + std::string(DinoDigger::ToString(s)));
        });
        // The number is the count of map rows, or 0 when the record carries no stages.
        service->OnGameDataUpdated.Subscribe([add](const DinoDigger::GameData& d) {
            add("gameData " + std::to_string(d.Stages ? d.Stages->Map.size() : 0));
        });
        service->OnLastGameDataUpdated.Subscribe([add](const DinoDigger::LastGameData& d) {
            add("lastGame " + std::to_string(d.Rewards.size()));
        });
        service->OnUserDataUpdated.Subscribe([add](const DinoDigger::UserData& d) {
            add("userData " + std::to_string(d.DetectorAmount));
        });
        // The text has no number, so any detector record gives the same entry, even one without
        // tiles.
        service->OnDetectorDataChanged.Subscribe(
            [add](const DinoDigger::DetectorData&) { add("xRay"); });
        service->OnShovelDataChanged.Subscribe(
            [add](const DinoDigger::ShovelData& d) { add("shovel " + std::to_string(d.Amount)); });
    }
    // The service goes first, while the id provider is still in place. Clearing the provider then
    // keeps a later test from calling a lambda whose fixture is gone.
    void TearDown() override {
        service.reset();
        core::network::BaseSocket::SetUserIdProvider({});
    }
    virtual std::string Scenario() const { return "dinodigger"; }

    // Counts matches in the whole recorded history, not just new ones. To wait for a repeat,
    // either ask for a higher count, as after a reconnect, or clear calls first. The result is
    // false when the time runs out.
    bool WaitFor(const std::string& call, std::size_t count = 1, double timeout = 15) {
        return loop.RunUntil(
            [&] {
                return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call)) >=
                       count;
            },
            timeout);
    }
    // Parses the simulator's log afresh on each call and returns the digging server's entries of
    // one type in log order. The server field is tested for being a string before it is read as
    // one.
    std::vector<json::Value> SocketEntries(const std::string& type) const {
        std::vector<json::Value> found;
        const auto entries = json::Value::Parse(sim.SocketLog());
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            const auto entry = entries.At(i);
            if (entry["server"].IsString() && entry["server"].AsString() == "dinodigger" &&
                entry["type"].AsString() == type) {
                found.push_back(entry);
            }
        }
        return found;
    }
    // Gives the type of each command the client sent, in order, taken from the first argument of
    // the socket event. It covers the whole connection history, including what came before a
    // reconnect.
    std::vector<std::string> Commands() const {
        std::vector<std::string> commands;
        for (const auto& entry : SocketEntries("event")) {
            if (entry["event"].AsString() == "command") {
                const auto command = entry["args"].At(0);
                commands.push_back(command["type"].AsString());
            }
        }
        return commands;
    }
    // Counts lines that contain the text, so a line with two occurrences still counts once.
    std::size_t LinesWith(const std::string& text) const {
        return static_cast<std::size_t>(std::count_if(
            log.lines.begin(), log.lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Declared first and so destroyed last, after the loop and the service have gone.
    sockettest::LogRecorder log{{"dino-digger"}};
    testsupport::BackendSim sim;
    platform::engine::SteadyClock clock;
    // Built over clock, which must therefore be declared before it.
    platform::engine::Loop loop{clock};
    std::string sessionId;
    std::string userId;
    std::string address;
    std::vector<std::string> calls;
    std::unique_ptr<DinoDigger::Service> service;
};

TEST_F(DinoDiggerAgainstEmulator, EveryConnectAsksForTheWholeStateInOrder) {
    service->Connect(false);
    // The shovel record is the last callback of a full state, so once it is in, the ones before it
    // are recorded too.
    ASSERT_TRUE(WaitFor("shovel 2"));
    EXPECT_EQ(calls, (std::vector<std::string>{"status playing", "gameData 7", "userData 1", "xRay",
                                               "shovel 2"}));
    const auto connects = SocketEntries("connect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_TRUE(connects[0]["query"]["userId"].IsString()) << connects[0].Dump();
    EXPECT_EQ(connects[0]["query"]["userId"].AsString(), userId);
    // EIO is the Engine.IO protocol revision in the handshake query.
    EXPECT_EQ(connects[0]["query"]["EIO"].AsString(), "4");

    // The connection is dropped from the server side and the test does not call Connect again. A
    // second shovel record thus shows that the service reconnected by itself and asked for its
    // state again.
    sim.Disconnect(userId);
    ASSERT_TRUE(WaitFor("shovel 2", 2));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"info", "info"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "status playing"), 1)
        << "the same status again is not raised";
}

TEST_F(DinoDiggerAgainstEmulator, TheEndBringsTheLastGameAndTheCollectTheNextGame) {
    service->Connect(false);
    ASSERT_TRUE(WaitFor("shovel 2"));
    ASSERT_EQ(
        sim.Post("/__sim/dinodigger", R"({"userId": ")" + userId + R"(", "end": true})").status,
        200);
    // The number is the count of rewards in the last game's record.
    ASSERT_TRUE(WaitFor("lastGame 3"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "status game-quit"), 1);
    // Without this the wait below would end at once on the shovel record of the first game, and
    // the comparison would include the first game's callbacks.
    calls.clear();
    service->SendCollectCommand();
    ASSERT_TRUE(WaitFor("shovel 2"));
    EXPECT_EQ(calls, (std::vector<std::string>{"status reward-collected", "status playing",
                                               "gameData 7", "userData 1", "xRay", "shovel 2"}))
        << "the next game carries no last game";
    // Clearing calls does not touch the simulator's log, so the info of the first connect is still
    // listed before the collect.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"info", "collect"}));
    EXPECT_EQ(LinesWith(R"(Command send: {"type":"collect"})"), 1u);
}

// Changes only the scenario name; the inherited SetUp passes it to the simulator before signing
// up.
class DinoDiggerGarbageAgainstEmulator : public DinoDiggerAgainstEmulator {
protected:
    std::string Scenario() const override { return "dinodigger-garbage"; }
};

TEST_F(DinoDiggerGarbageAgainstEmulator, EachUnreadableAttachmentIsOneLineAndTheGameGoesOn) {
    service->Connect(false);
    // The full state still arrives although this scenario also pushes attachments that cannot be
    // read.
    ASSERT_TRUE(WaitFor("shovel 2"));
    // The error lines need not be there yet when the state is complete, so they get a wait of
    // their own. The malformed line is expected to be present by the time the map-key line is.
    ASSERT_TRUE(loop.RunUntil([&] { return LinesWith("map key that is not a string") >= 1; }, 15));
    EXPECT_EQ(LinesWith("Attachment 0 of 1 (3 bytes) ends the packet: malformed MessagePack"), 1u);
    EXPECT_EQ(
        LinesWith("Attachment 0 of 1 (4 bytes) ends the packet: map key that is not a string"), 1u);
    ASSERT_EQ(
        sim.Post("/__sim/dinodigger", R"({"userId": ")" + userId + R"(", "end": true})").status,
        200);
    ASSERT_TRUE(WaitFor("lastGame 3"));
    // The count runs over the whole log, so the line from the connect is still included and the
    // second one brings it to 2.
    ASSERT_TRUE(loop.RunUntil([&] { return LinesWith("map key that is not a string") >= 2; }, 15));
    // Two unreadable attachments after the connect and two after the end make 4 lines.
    EXPECT_EQ(LinesWith("ends the packet"), 4u);
}

}  // namespace
}  // namespace dinodiggertest
