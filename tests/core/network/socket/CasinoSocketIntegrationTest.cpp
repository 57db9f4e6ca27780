// The main socket against the emulator's real socket.io server on loopback: connection with
// the user id, routed pushes on "message", "u" and "b", ignored binary events, bad messages,
// commands, and the awaitable reconnect with and without a server.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SocketTestSupport.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/socket/MessageParser.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "support/BackendSim.h"

namespace sockettest {
namespace {

namespace json = foundation::json;
using core::network::CasinoSocket;
using platform::net::SocketIoState;

class RootHost : public platform::engine::Component {};

class Collector : public core::network::IMessageParser {
public:
    explicit Collector(std::vector<std::string>& seen) : _seen(seen) {}
    void ParseMessage(const json::Value& message) override {
        _seen.push_back(message["payload"].ToText());
    }

private:
    std::vector<std::string>& _seen;
};

// A loopback port nobody listens on: bound, then released.
int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

class CasinoSocketAgainstEmulator : public ::testing::Test {
protected:
    CasinoSocketAgainstEmulator() {
        loop.SetTargetFrameRate(200);
        core::network::BaseSocket::SetUserIdProvider([] { return std::string("player-42"); });
        PointAt(sim.Port());
    }
    ~CasinoSocketAgainstEmulator() override {
        socket.reset();
        core::network::BaseSocket::SetUserIdProvider({});
    }

    void PointAt(int port) {
        core::network::SocketConfigsResponseData configs;
        configs.CasinoSocket = {false, "127.0.0.1", port};
        socket->ApplySocketConfigs(&configs);
    }

    CasinoSocket::Services Services() {
        CasinoSocket::Services services;
        services.push.userData = &sinks;
        services.push.games = &sinks;
        services.push.root = &root;
        return services;
    }

    bool ConnectAndWait() {
        socket->Connect(false);
        return loop.RunUntil([&] { return socket->SocketState() == SocketIoState::Open; }, 10);
    }

    void Push(const std::string& event, const std::string& args, const std::string& binary = "") {
        sim.Push(R"({"userId":"player-42","event":")" + event + R"(","args":)" + args +
                 (binary.empty() ? "" : R"(,"binary":[")" + binary + "\"]") + "}");
    }

    // Polls the emulator (a blocking call) every few frames until the check holds.
    bool WaitForSim(const std::function<bool()>& check, double timeout = 10) {
        int frames = 0;
        return loop.RunUntil([&] { return ++frames % 10 == 0 && check(); }, timeout);
    }
    std::size_t ClientCount() { return json::Value::Parse(sim.Clients()).Size(); }

    LogRecorder log;
    testsupport::BackendSim sim;
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    RootHost& root = platform::engine::Object::Create("App").AddComponent<RootHost>();
    RecordingSinks sinks;
    std::unique_ptr<CasinoSocket> socket = std::make_unique<CasinoSocket>(Services());
    std::vector<std::string> seen;
    std::vector<std::string> received;
    platform::engine::Subscription subscription = socket->MessageReceived.SubscribeScoped(
        [this](const json::Value& message) { received.push_back(message["type"].ToText()); });
};

TEST_F(CasinoSocketAgainstEmulator, ConnectsAsThePlayerAndRoutesEveryPushEvent) {
    ASSERT_TRUE(ConnectAndWait());
    const auto clients = json::Value::Parse(sim.Clients());
    ASSERT_EQ(clients.Size(), 1u);
    EXPECT_EQ(clients.At(0)["userId"].AsString(), "player-42");
    EXPECT_EQ(clients.At(0)["transport"].AsString(), "websocket");
    EXPECT_TRUE(log.Has("Log: [mainsocket] Socket connected"));

    socket->AddParser("_user_mailbox", std::make_shared<Collector>(seen));
    Push("message", R"([{"target":"user","type":"mailbox","payload":"one"}])");
    Push("u", R"(["{\"target\":\"user\",\"type\":\"mailbox\",\"payload\":\"two\"}"])");
    Push(
        "b",
        R"([{"s":"suite","target":"user","type":"wallet","payload":{"user":{"wallet":{"chips":12}}}}])");
    Push("news", R"([{"target":"user","type":"mailbox","payload":"not listened to"}])");
    Push("message", R"([{"target":"user","type":"mailbox","payload":"binary"}])", "AQID");
    Push("message", R"(["{broken"])");
    Push("message", R"([{"target":"user","type":"mailbox","payload":"three"}])");
    ASSERT_TRUE(loop.RunUntil([&] { return seen.size() == 3; }, 10));
    loop.RunFor(0.1);

    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(received, (std::vector<std::string>{"mailbox", "mailbox", "wallet", "mailbox"}));
    EXPECT_EQ(sinks.writes.size(), 2u);
    EXPECT_EQ(log.Count("Warning: [mainsocket] Message dropped"), 1u);
    EXPECT_EQ(socket->SocketState(), SocketIoState::Open) << "a bad message leaves it connected";
}

TEST_F(CasinoSocketAgainstEmulator, TwoConnectsLeaveOneConnectionAndCommandsArrive) {
    ASSERT_TRUE(ConnectAndWait());
    socket->Connect(false);
    ASSERT_TRUE(loop.RunUntil([&] { return socket->SocketState() == SocketIoState::Open; }, 10));
    ASSERT_TRUE(WaitForSim([&] { return ClientCount() == 1; }));

    socket->SendCommand(json::Value::Parse(R"({"cmd":"info","data":{"id":1}})"));
    json::Value command;
    ASSERT_TRUE(WaitForSim([&] {
        const auto entries = json::Value::Parse(sim.SocketLog());
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            if (entries.At(i)["event"].ToText() == "command") {
                command = entries.At(i);
                return true;
            }
        }
        return false;
    }));
    EXPECT_EQ(command["args"].Dump(), R"([{"cmd":"info","data":{"id":1}}])");
    EXPECT_EQ(command["userId"].AsString(), "player-42");
}

TEST_F(CasinoSocketAgainstEmulator, ReconnectSocketAsyncWithAServerMakesANewConnection) {
    ASSERT_TRUE(ConnectAndWait());
    auto task = socket->ReconnectSocketAsync(3);
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_EQ(socket->SocketState(), SocketIoState::Open);
    EXPECT_TRUE(log.Has("Log: [mainsocket] Connection success."));
    EXPECT_FALSE(log.Has("Timeout"));
    ASSERT_TRUE(WaitForSim([&] {
        const auto entries = json::Value::Parse(sim.SocketLog());
        int connects = 0;
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            connects += entries.At(i)["type"].ToText() == "connect" ? 1 : 0;
        }
        return connects == 2 && ClientCount() == 1;
    }));
}

TEST_F(CasinoSocketAgainstEmulator, ReconnectSocketAsyncWithoutAServerTimesOut) {
    PointAt(UnusedPort());
    const double start = clock.Now();
    auto task = socket->ReconnectSocketAsync(2);
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
    const double took = clock.Now() - start;
    EXPECT_GE(took, 1.9);
    EXPECT_LT(took, 4.0);
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(
        log.Has("Error: [mainsocket] ReconnectSocketAsync() Timeout! (Connection took "
                "longer than 2 seconds)"));
    EXPECT_NE(socket->SocketState(), SocketIoState::Open);
}

}  // namespace
}  // namespace sockettest
