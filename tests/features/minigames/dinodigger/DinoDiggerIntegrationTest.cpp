// The digging game against the backend emulator, started like the client: the heartbeat entry
// asks "competitions3/initData", the event connects where it points ("userId" once), asks for
// the state and writes its player lines; a dig goes out with its tile and comes back on the
// socket; connecting again leaves one connection; "dinodigger-init-fails" opens no socket.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StartUpFixture.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "foundation/json/JsonValue.h"

namespace dinodiggerintegration {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
namespace json = foundation::json;
using DinoDigger::Event;

// Boots the whole client against the emulator and judges it from outside, by the player lines and
// by the emulator's logs of requests and socket traffic.
class DinoDiggerIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario is set before Boot so that the first requests of the client already meet it.
    // The checks are EXPECT because ASSERT can't be used in a function that returns a value;
    // callers therefore test the pointer themselves.
    Event* Start(const std::string& scenario) {
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        EXPECT_EQ(set.status, 200) << set.body;
        Boot();
        EXPECT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        EXPECT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
        return Event::Instance();
    }
    // Compares whole lines, prefix included, so a line with other numbers or extra text does not
    // count.
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), "[player] " + line) != player.end();
    }
    // The digging server's socket log entries of one type.
    std::size_t SocketEntries(const std::string& type, const std::string& event = "") const {
        // The log is fetched anew on each call, which lets RunUntil poll this count. Entries
        // without a text "server" are skipped, and an empty event name counts every event of the
        // type.
        const auto entries = json::Value::Parse(sim.SocketLog());
        std::size_t count = 0;
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            const auto entry = entries.At(i);
            if (entry["server"].IsString() && entry["server"].AsString() == "dinodigger" &&
                entry["type"].AsString() == type &&
                (event.empty() || entry["event"].AsString() == event)) {
                ++count;
            }
        }
        return count;
    }
    // Returns the body of the last request to the path as JSON text, or an empty string when there
    // was none.
    std::string LastBody(const std::string& path) const {
        const auto log = json::Value::Parse(sim.Log());
        std::string body;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                body = log.At(i)["json"].Dump();
            }
        }
        return body;
    }
};

TEST_F(DinoDiggerIntegrationTest, TheEventConnectsWhereInitDataPointsAndDigsThroughIt) {
    auto* event = Start("dinodigger");
    ASSERT_NE(event, nullptr);
    // The state arrives over the socket some time after activation, so the test waits for its
    // player line. It also gives the starting count, "shovels 2+1", that the dig below is measured
    // against.
    ASSERT_TRUE(RunUntil([this] {
        return Saw("Digging: playing | stage 1/3 | shovels 2+1 | detectors 1");
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/competitions3/initData"), 1u);
    const auto connects = json::Value::Parse(sim.SocketLog());
    std::size_t userIds = 0;
    for (std::size_t i = 0; i < connects.Size(); ++i) {
        const auto entry = connects.At(i);
        if (entry["server"].IsString() && entry["server"].AsString() == "dinodigger" &&
            entry["type"].AsString() == "connect") {
            EXPECT_TRUE(entry["query"]["userId"].IsString()) << entry.Dump();
            ++userIds;
        }
    }
    EXPECT_EQ(userIds, 1u);
    // Exactly one command has gone out so far: the request for the state made on connecting.
    EXPECT_EQ(SocketEntries("event", "command"), 1u);

    DinoDigger::TileData tile;
    tile.X = 2;
    tile.Y = 5;
    // The dig leaves as an HTTP request, while its result returns as socket payloads. Waiting for
    // "open" covers the whole trip; the "dig" line must have been written by then, and the shovels
    // have gone from 2+1 to 1+1.
    event->TriggerAction(DinoDigger::GameActions::DigUp, tile);
    ASSERT_TRUE(RunUntil([this] { return Saw("Digging: tile 2,5 open"); }))
        << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("Digging: tile 2,5 dig"));
    EXPECT_TRUE(Saw("Digging: playing | stage 1/3 | shovels 1+1 | detectors 1"));
    const auto body = json::Value::Parse(LastBody("/competitions3/triggerGameAction"));
    EXPECT_EQ(body["type"].AsString(), "dig-up");
    EXPECT_EQ(body["data"].Dump(), R"({"x":2,"y":5})");
    EXPECT_TRUE(body["deviceId"].IsString());
    EXPECT_TRUE(body["sessionId"].IsString());

    // Connecting a second time replaces the connection and asks for the state again, hence the
    // second command.
    event->ConnectService();
    ASSERT_TRUE(RunUntil([this] { return SocketEntries("event", "command") == 2; }));
    // The old connection's end is waited for separately, as it may be logged after the new
    // command. Two connects less one disconnect leave one open connection.
    ASSERT_TRUE(RunUntil([this] { return SocketEntries("disconnect") == 1; }));
    EXPECT_EQ(SocketEntries("connect") - SocketEntries("disconnect"), 1u);
    ExpectNoSecretInOutput();
}

TEST_F(DinoDiggerIntegrationTest, AFailedInitDataOpensNoSocket) {
    // Start still expects an active event here: activation depends on the heartbeat entry, not on
    // the answer to initData.
    auto* event = Start("dinodigger-init-fails");
    ASSERT_NE(event, nullptr);
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/competitions3/initData") >= 1; }));
    // The request being logged does not mean its answer has been handled. The extra frames give a
    // mistaken connection time to show up before its absence is checked.
    loop.RunFrames(30);
    EXPECT_EQ(Event::Instance()->Service(), nullptr);
    EXPECT_EQ(SocketEntries("connect"), 0u);
    EXPECT_FALSE(Event::Instance()->Data());
}

}  // namespace
}  // namespace dinodiggerintegration
