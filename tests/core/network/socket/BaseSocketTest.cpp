// The Socket.IO wrapper on the scripted transport and a manual clock: addresses, refusals,
// which events reach which handler, errors, commands, the awaitable reconnect, and the main
// socket's address from the heartbeat.

#include "core/network/socket/BaseSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SocketTestSupport.h"
#include "core/network/socket/CasinoSocket.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"

namespace sockettest {
namespace {

namespace json = foundation::json;
using core::network::BaseSocket;
using platform::net::SocketIoClient;
using platform::net::SocketIoEvent;
using platform::net::SocketIoState;

// A subclass as the competition services write them: records what reaches each handler.
class ProbeSocket : public BaseSocket {
public:
    // The second argument serves twice in these tests: as the tag in log lines, [race], and as the
    // name of an event that the socket listens to.
    explicit ProbeSocket(std::string url) : BaseSocket(url, "race") {}

    // One line per handler call in order of arrival, so a single comparison shows what was
    // delivered, what was not, and in which order.
    std::vector<std::string> calls;
    bool throwOnBinary = false;

protected:
    // Writes the event name, then the arguments, then each attachment in angle brackets. The line
    // is recorded before the optional throw, so even a failing call leaves a trace.
    void OnBinaryMessageReceived(SocketIoClient&, const SocketIoEvent& packet,
                                 const Arguments& args) override {
        std::string line = "binary " + std::string(packet.name);
        for (const auto& arg : args) {
            line += " " + arg.Dump();
        }
        for (const auto& attachment : packet.attachments) {
            line += " <" + attachment + ">";
        }
        calls.push_back(line);
        if (throwOnBinary) {
            throw std::runtime_error("cannot decode");
        }
    }
    // Only the first argument is recorded; an event without arguments gives a dash, as in "text b
    // -", and the empty list is never indexed.
    void OnMessageReceived(SocketIoClient&, const SocketIoEvent& packet,
                           const Arguments& args) override {
        calls.push_back("text " + std::string(packet.name) + " " +
                        (args.empty() ? "-" : args[0].Dump()));
    }
    // The base handler runs first. The command is then sent from inside the handler, which shows
    // that the socket already takes commands at this moment.
    void OnConnected(SocketIoClient& socket, const SocketIoEvent& packet,
                     const Arguments& args) override {
        BaseSocket::OnConnected(socket, packet, args);
        calls.push_back("connected");
        SendCommand(json::Value::Parse(R"({"cmd":"info","data":""})"));
    }
};

class BaseSocketTest : public ::testing::Test {
protected:
    BaseSocketTest() {
        // The provider is static and shared by all sockets, and it captures this fixture. It reads
        // userId at each call, so a test can change the id between two connects.
        BaseSocket::SetUserIdProvider([this] { return userId; });
    }
    // Without this the static provider would keep a pointer to a destroyed fixture.
    ~BaseSocketTest() override { BaseSocket::SetUserIdProvider({}); }

    LogRecorder log{{"race", "mainsocket"}};
    FakeServer server;
    platform::engine::ManualClock clock;
    // The loop runs on the manual clock, so the timeout tests advance time without waiting. The
    // clock has to be declared first, because the loop is constructed with it.
    platform::engine::Loop loop{clock};
    // The blank is deliberate: it makes the percent-encoding visible, as user%207 in the URL.
    std::string userId = "user 7";
    // Declared last and therefore destroyed first, while the server, the clock and the loop still
    // exist.
    ProbeSocket socket{"ws://127.0.0.1:3000/socket.io"};
};

// A slash is added only where it is missing, and an empty address is stored as absent, so that
// later code has one form of "no address" to check.
TEST(BaseSocketUri, GetsATrailingSlashOrStaysAbsent) {
    struct Case {
        const char* given;
        std::optional<std::string> stored;
    };
    for (const auto& c : {
             Case{"ws://h:1/socket.io", "ws://h:1/socket.io/"},
             Case{"wss://h:443/socket.io/", "wss://h:443/socket.io/"},
             Case{"", std::nullopt},
         }) {
        BaseSocket socket(c.given, "race");
        EXPECT_EQ(socket.SocketUri(), c.stored) << c.given;
        EXPECT_EQ(socket.SocketState(), SocketIoState::Closed) << "no connection yet";
    }
}

TEST_F(BaseSocketTest, ConnectsWithTheUserIdAndLogsTheConnection) {
    int raised = 0;
    // The subscription lasts as long as this variable, so it must be held in a name; a temporary
    // would end it at once.
    auto subscription = socket.SocketConnected.SubscribeScoped([&] { ++raised; });
    // False asks for the message events too; true listens to the connection alone.
    socket.Connect(false);
    ASSERT_EQ(server.connections.size(), 1u);
    EXPECT_EQ(server.Last().url,
              "ws://127.0.0.1:3000/socket.io/?EIO=4&transport=websocket&userId=user%207");
    EXPECT_EQ(socket.SocketState(), SocketIoState::Opening);

    server.Last().Accept();
    EXPECT_EQ(socket.SocketState(), SocketIoState::Open);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(socket.calls, (std::vector<std::string>{"connected"}));
    EXPECT_EQ(log.breadcrumbs, (std::vector<std::string>{"Request Casino Socket Connection",
                                                         "Casino Socket Connected"}));
    EXPECT_TRUE(log.Has("Log: [race] Socket connected"));
    EXPECT_TRUE(log.Has(R"(Log: [race] Command send: {"cmd":"info","data":""})"));
    // In the frame, 4 marks an Engine.IO message and 2 a Socket.IO event, followed by the event
    // name and its argument.
    EXPECT_EQ(server.Last().sent.back(), R"(42["command",{"cmd":"info","data":""}])");
}

TEST_F(BaseSocketTest, ConnectIsRefusedWithoutUserIdOrAddress) {
    socket.Connect(false);
    server.Last().Accept();
    // Both refusals are tried while a connection is open. They have to happen before the old
    // connection is given up, or a rejected Connect would cut a working socket.
    userId.clear();
    socket.Connect(false);
    EXPECT_TRUE(log.Has("Error: [race] User Id is empty"));
    EXPECT_EQ(server.connections.size(), 1u);
    EXPECT_EQ(socket.SocketState(), SocketIoState::Open) << "the open connection stays open";

    // The id is filled again, so the next refusal can only be due to the missing address.
    userId = "u";
    socket.SetSocketUri(std::nullopt);
    socket.Connect(false);
    EXPECT_TRUE(log.Has("Error: [race] Empty socket url"));
    EXPECT_EQ(server.connections.size(), 1u);
    EXPECT_EQ(socket.SocketState(), SocketIoState::Open);
}

TEST_F(BaseSocketTest, TwoConnectsLeaveOneConnectionAndCloseReconnectReuseIt) {
    socket.Connect(false);
    server.Last().Accept();
    socket.Connect(false);
    ASSERT_EQ(server.connections.size(), 2u);
    // Connect replaces and does not add: the first transport is closed, and one open connection
    // remains after the second is accepted.
    EXPECT_TRUE(server.connections[0]->closed);
    server.Last().Accept();
    EXPECT_EQ(server.OpenCount(), 1u);

    socket.Close();
    EXPECT_EQ(socket.SocketState(), SocketIoState::Closed);
    EXPECT_EQ(server.OpenCount(), 0u);
    // Reconnect after Close opens a third transport but keeps the URL of the second, without
    // building a new address.
    socket.Reconnect();
    ASSERT_EQ(server.connections.size(), 3u);
    EXPECT_EQ(server.Last().url, server.connections[1]->url) << "same connection, same URL";
    server.Last().Accept();
    EXPECT_EQ(socket.SocketState(), SocketIoState::Open);
}

TEST_F(BaseSocketTest, EventsReachTheirHandlers) {
    socket.Connect(false);
    server.Last().Accept();
    // Drops the "connected" entry, so the list below holds events only.
    socket.calls.clear();
    server.Last().Text(R"(42["message",{"a":1}])");
    server.Last().Text(R"(42["u","text"])");
    server.Last().Text(R"(42["b"])");
    // This event name has no listener, so it must leave no entry.
    server.Last().Text(R"(42["other",{"a":2}])");
    // The 451- frame announces a binary event with one attachment. The handler runs only when the
    // binary frame has followed; the argument still shows the placeholder, and the bytes come
    // separately as an attachment.
    server.Last().Text(R"(451-["race",{"_placeholder":true,"num":0}])");
    server.Last().Binary("AB");
    server.Last().Text(R"(451-["message",{"_placeholder":true,"num":0}])");
    server.Last().Binary("CD");
    EXPECT_EQ(socket.calls, (std::vector<std::string>{
                                R"(text message {"a":1})",
                                R"(text u "text")",
                                "text b -",
                                R"(binary race {"_placeholder":true,"num":0} <AB>)",
                                R"(binary message {"_placeholder":true,"num":0} <CD>)",
                            }));
}

// The same kinds of frame that reach the handlers after Connect(false) are ignored here, while the
// connection handler still runs.
TEST_F(BaseSocketTest, OnlyConnectListensToNothingButTheConnection) {
    socket.Connect(true);
    server.Last().Accept();
    server.Last().Text(R"(42["message",{"a":1}])");
    server.Last().Text(R"(451-["race",{"_placeholder":true,"num":0}])");
    server.Last().Binary("AB");
    EXPECT_EQ(socket.calls, (std::vector<std::string>{"connected"}));
}

TEST_F(BaseSocketTest, AHandlerThatThrowsIsLoggedAndTheConnectionGoesOn) {
    socket.Connect(false);
    server.Last().Accept();
    socket.throwOnBinary = true;
    // The exception is caught around the handler and written with the event name. The next event
    // is still delivered and the state stays Open.
    server.Last().Text(R"(451-["race",{"_placeholder":true,"num":0}])");
    server.Last().Binary("AB");
    EXPECT_TRUE(log.Has("Error: [race] Socket handler of \"race\" failed: cannot decode"));
    server.Last().Text(R"(42["message",1])");
    EXPECT_EQ(socket.calls.back(), "text message 1");
    EXPECT_EQ(socket.SocketState(), SocketIoState::Open);
}

TEST_F(BaseSocketTest, InternalErrorsAreBreadcrumbsOthersErrorLines) {
    socket.Connect(false);
    // A failure with no server status, here 0, counts as internal: it gives a breadcrumb and a
    // warning, but no error line.
    server.Last().Fail({false, false, 0, "connection refused", 0, ""});
    EXPECT_TRUE(std::find(log.breadcrumbs.begin(), log.breadcrumbs.end(),
                          "SocketIOErrors: Internal connection refused") != log.breadcrumbs.end())
        << ::testing::PrintToString(log.breadcrumbs);
    // Has to be checked now, because the two failures below do write error lines.
    EXPECT_FALSE(log.Has("Error:"));
    EXPECT_TRUE(
        log.Has("Warning: [race] Connection attempt 1 to ws://127.0.0.1:3000/socket.io/ "
                "failed: connection refused"))
        << ::testing::PrintToString(log.lines);

    socket.Connect(false);
    // With status 403 and a JSON body the server itself has refused, so this is an error line with
    // the message taken from the body.
    server.Last().Fail({false, false, 0, "", 403, R"({"code":4,"message":"Forbidden"})"});
    EXPECT_TRUE(log.Has("Error: [race] Socket Server error: Forbidden Message: Forbidden"))
        << ::testing::PrintToString(log.lines);

    socket.Connect(false);
    // The Engine.IO open packet has to come first. The 44 frame is a Socket.IO connect error, a
    // refusal sent after the transport itself was opened.
    server.Last().Text(R"(0{"sid":"eio","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    server.Last().Text(R"(44{"message":"not allowed"})");
    EXPECT_TRUE(log.Has("Error: [race] Socket Server error: User Message: not allowed"));
}

TEST_F(BaseSocketTest, CommandsNeedAConnection) {
    // Before the first Connect a command is dropped: it opens no connection, waits in no queue and
    // writes no log line.
    socket.SendCommand(json::Value::Parse(R"({"cmd":"bet"})"));
    EXPECT_TRUE(server.connections.empty());
    EXPECT_FALSE(log.Has("Command send"));

    socket.Connect(false);
    socket.SendCommand(json::Value::Parse(R"({"cmd":"bet"})"));  // queued until connected
    server.Last().Accept();
    // The connect packet is at index 0, so index 1 shows that the queued bet leaves before the
    // info command which the probe sends from its connection handler.
    EXPECT_EQ(server.Last().sent[1], R"(42["command",{"cmd":"bet"}])");
}

TEST_F(BaseSocketTest, ReconnectSocketAsyncTimesOutWithoutFailing) {
    auto task = socket.ReconnectSocketAsync(3);
    // 2.9 seconds lie just below the limit of 3; the further 0.2 make 3.1 and cross it.
    loop.RunFor(2.9);
    EXPECT_FALSE(task.IsCompleted());
    loop.RunFor(0.2);
    ASSERT_TRUE(task.IsCompleted());
    // A timeout completes the task normally, so awaiting code gets no exception and has to look at
    // the socket state to know whether it is connected.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(
        log.Has("Error: [race] ReconnectSocketAsync() Timeout! (Connection took longer "
                "than 3 seconds)"));
    EXPECT_EQ(socket.SocketConnected.Count(), 0u) << "the wait unsubscribed";
}

TEST_F(BaseSocketTest, ReconnectSocketAsyncMakesANewConnectionAndWaitsForIt) {
    socket.Connect(false);
    server.Last().Accept();
    // The limit 0 means no limit and not an immediate timeout, which is why the task is still
    // pending after ten seconds.
    auto task = socket.ReconnectSocketAsync(0);
    ASSERT_EQ(server.connections.size(), 2u) << "a new connection replaces the open one";
    EXPECT_TRUE(server.connections[0]->closed);
    loop.RunFor(10.0);
    EXPECT_FALSE(task.IsCompleted()) << "0 waits without limit";
    server.Last().Accept();
    // The waiting task resumes on the loop and not inside Accept, so some frames have to run
    // before it can be complete.
    loop.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(log.Count("Log: [race] Connection success."), 1u);
    EXPECT_FALSE(log.Has("Timeout"));
}

TEST_F(BaseSocketTest, ReconnectSocketAsyncEndsQuietlyWhenTheSocketGoes) {
    auto owned = std::make_unique<ProbeSocket>("ws://127.0.0.1:3000/socket.io/");
    auto unlimited = owned->ReconnectSocketAsync(0);
    auto limited = owned->ReconnectSocketAsync(2);
    // Destroys the socket while both waits are pending. They must end without touching it again.
    owned.reset();
    // Runs past the 2 second limit, so a timeout line would have been written by now if the
    // limited wait were still active.
    loop.RunFor(3.0);
    EXPECT_TRUE(unlimited.IsCompleted());
    EXPECT_FALSE(unlimited.IsFaulted());
    EXPECT_TRUE(limited.IsCompleted());
    EXPECT_FALSE(limited.IsFaulted());
    EXPECT_FALSE(log.Has("Timeout")) << "nothing is written for a socket that is gone";
}

TEST_F(BaseSocketTest, TheMainSocketTakesItsAddressFromEveryHeartbeat) {
    platform::engine::Event<const core::network::SocketConfigsResponseData*> heartbeat;
    core::network::CasinoSocket::Services services;
    // Hands the socket a scoped subscription to the local event. The event is declared before the
    // socket and so outlives it.
    services.subscribeHeartbeat = [&](auto handler) {
        return heartbeat.SubscribeScoped(std::move(handler));
    };
    auto main = std::make_unique<core::network::CasinoSocket>(std::move(services));
    EXPECT_EQ(main->LogTag(), "mainsocket");
    // There is no address until the first heartbeat brings one.
    EXPECT_EQ(main->SocketUri(), std::nullopt);

    using Config = core::network::SocketConfigsResponseData::SocketConfig;
    struct Case {
        const char* name;
        std::optional<Config> config;
        std::optional<std::string> uri;
    };
    // The cases build on each other and must stay in this order: "plain" sets port 8080, and the
    // next three keep that address. Port 70000 is above the largest port, 65535, and a host with a
    // slash or question mark would change the URL's structure. The IPv6 host gets brackets, so its
    // colons are not mistaken for the one before the port.
    for (const auto& c : {
             Case{"ssl", Config{true, "push.example", 443}, "wss://push.example:443/socket.io/"},
             Case{"plain", Config{false, "127.0.0.1", 8080}, "ws://127.0.0.1:8080/socket.io/"},
             Case{"no block keeps it", std::nullopt, "ws://127.0.0.1:8080/socket.io/"},
             Case{"bad port keeps it", Config{false, "h", 70000}, "ws://127.0.0.1:8080/socket.io/"},
             Case{"bad host keeps it", Config{false, "h/x?y", 1}, "ws://127.0.0.1:8080/socket.io/"},
             Case{"ipv6", Config{false, "::1", 9}, "ws://[::1]:9/socket.io/"},
         }) {
        core::network::SocketConfigsResponseData configs;
        configs.CasinoSocket = c.config;
        heartbeat.Raise(&configs);
        EXPECT_EQ(main->SocketUri(), c.uri) << c.name;
    }
    // A heartbeat without socket data is treated like one without the block: the last address
    // stays.
    heartbeat.Raise(nullptr);
    EXPECT_EQ(main->SocketUri(), "ws://[::1]:9/socket.io/");
    EXPECT_TRUE(log.Has("Warning: [mainsocket] Socket config ignored: host \"h\" port 70000"));

    main->Connect(false);
    server.Last().Accept();
    core::network::SocketConfigsResponseData moved;
    moved.CasinoSocket = Config{true, "other.example", 443};
    // Only the stored address changes; the running connection is neither closed nor replaced.
    heartbeat.Raise(&moved);
    EXPECT_EQ(main->SocketState(), SocketIoState::Open) << "a new address waits for Connect";
    EXPECT_EQ(server.connections.size(), 1u);
    // The subscription must end here, or the next heartbeat would call into a destroyed socket.
    main.reset();
    EXPECT_EQ(heartbeat.Count(), 0u) << "the subscription ends with the socket";
}

}  // namespace
}  // namespace sockettest
