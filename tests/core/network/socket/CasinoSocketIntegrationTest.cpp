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
#include "support/LoopbackPorts.h"

namespace sockettest {
namespace {

namespace json = foundation::json;
using core::network::CasinoSocket;
using platform::net::SocketIoState;

// Runs a real CasinoSocket over loopback TCP against BackendSim, a closed port, or a listener that
// answers with junk. The fixture points the socket at a port; a test then starts a connection and
// runs the frame loop until a condition on the socket, the log or the emulator's own records
// holds. A message pushed through the emulator reaches the parser of its key, which here appends
// to seen, and then the MessageReceived subscription, which appends to received. The user id
// provider is set on BaseSocket itself and not on one socket, so the fixture installs it before
// connecting and clears it at the end.
class RootHost : public platform::engine::Component {};

// Keeps the payload text of its messages in arrival order. The list is borrowed, so it has to
// outlive the socket that shares ownership of this parser.
class Collector : public core::network::IMessageParser {
public:
    explicit Collector(std::vector<std::string>& seen) : _seen(seen) {}
    void ParseMessage(const json::Value& message) override {
        _seen.push_back(message["payload"].ToText());
    }

private:
    std::vector<std::string>& _seen;
};

// A loopback listener that accepts every connection, answers bytes that are no HTTP and
// hangs up. Served from the frame loop's wait predicate: no thread.
class GarbageListener {
public:
    GarbageListener() {
        // Non-blocking, so that accept returns -1 when nobody is waiting instead of stalling the
        // frame loop that calls Serve.
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero from the braces above, which lets the kernel choose a free one;
        // getsockname then reads back which one it was.
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_fd, 8) != 0) {
            ADD_FAILURE() << "garbage listener failed";
        }
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    GarbageListener(const GarbageListener&) = delete;
    GarbageListener& operator=(const GarbageListener&) = delete;
    ~GarbageListener() { ::close(_fd); }

    int Port() const { return _port; }
    int Accepted() const { return _accepted; }
    // Takes the connections that are queued right now and returns. A negative accept is the normal
    // end of the loop, so this has to be called again and again while a client keeps trying.
    void Serve() {
        for (int peer = ::accept(_fd, nullptr, nullptr); peer >= 0;
             peer = ::accept(_fd, nullptr, nullptr)) {
            ++_accepted;
            static constexpr char kJunk[] = "\x16\x03\x01 garbage \xff\xfe\r\n\r\n";
            // The subtraction leaves out the terminating zero. The result of the write does not
            // matter, because the peer is closed next either way.
            [[maybe_unused]] const auto written = ::write(peer, kJunk, sizeof kJunk - 1);
            ::close(peer);
        }
    }

private:
    int _fd = -1;
    int _port = 0;
    int _accepted = 0;
};

class CasinoSocketAgainstEmulator : public ::testing::Test {
protected:
    CasinoSocketAgainstEmulator() {
        // Frames of 5 ms keep the waits below short.
        loop.SetTargetFrameRate(200);
        core::network::BaseSocket::SetUserIdProvider([] { return std::string("player-42"); });
        PointAt(sim.Port());
    }
    // The socket goes first, while the lists its parser and subscriber write to still exist: seen
    // and received are declared after it and would otherwise be destroyed before it.
    ~CasinoSocketAgainstEmulator() override {
        socket.reset();
        core::network::BaseSocket::SetUserIdProvider({});
    }

    // Applies to connections started afterwards; tests that want another peer than the emulator
    // call it again before they connect.
    void PointAt(int port) {
        core::network::SocketConfigsResponseData configs;
        configs.CasinoSocket = {false, "127.0.0.1", port};
        socket->ApplySocketConfigs(&configs);
    }

    // Hands out addresses of fixture members, so sinks and root must be declared before the socket
    // that is built from this.
    CasinoSocket::Services Services() {
        CasinoSocket::Services services;
        services.push.userData = &sinks;
        services.push.games = &sinks;
        services.push.root = &root;
        return services;
    }

    // Connect only starts the attempt, and the state turns Open in a later frame. The result is
    // false when that does not happen in time, so callers assert on it.
    bool ConnectAndWait() {
        socket->Connect(false);
        return loop.RunUntil([&] { return socket->SocketState() == SocketIoState::Open; }, 10);
    }

    // Splices args in as raw JSON, so it must be the text of an array: event "u" with args [1]
    // gives {"userId":"player-42","event":"u","args":[1]}. A non-empty binary adds a "binary"
    // array holding that one string.
    void Push(const std::string& event, const std::string& args, const std::string& binary = "") {
        sim.Push(R"({"userId":"player-42","event":")" + event + R"(","args":)" + args +
                 (binary.empty() ? "" : R"(,"binary":[")" + binary + "\"]") + "}");
    }

    // Polls the emulator (a blocking call) every few frames until the check holds.
    bool WaitForSim(const std::function<bool()>& check, double timeout = 10) {
        // The short circuit skips the blocking call in nine frames of ten; at 200 frames per
        // second that is one check about every 50 ms.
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
    // Holds the type of messages raised to subscribers, whatever their key, so a wallet message
    // appears here although no Collector sees it.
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
    // The argument is a string that contains JSON, so it has to be parsed once more before its key
    // can be built.
    Push("u", R"(["{\"target\":\"user\",\"type\":\"mailbox\",\"payload\":\"two\"}"])");
    Push(
        "b",
        R"([{"s":"suite","target":"user","type":"wallet","payload":{"user":{"wallet":{"chips":12}}}}])");
    Push("news", R"([{"target":"user","type":"mailbox","payload":"not listened to"}])");
    // The same key as the first push, with a readable payload; only the attachment keeps it out of
    // seen.
    Push("message", R"([{"target":"user","type":"mailbox","payload":"binary"}])", "AQID");
    Push("message", R"(["{broken"])");
    // Sent last on the same connection, so its arrival shows that the pushes before it have been
    // handled or dropped.
    Push("message", R"([{"target":"user","type":"mailbox","payload":"three"}])");
    ASSERT_TRUE(loop.RunUntil([&] { return seen.size() == 3; }, 10));
    // Gives an unwanted extra message time to turn up before the exact comparisons.
    loop.RunFor(0.1);

    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(received, (std::vector<std::string>{"mailbox", "mailbox", "wallet", "mailbox"}));
    // One wallet message makes two writes: chips 12, and real as 0 because the message lacks it.
    EXPECT_EQ(sinks.writes.size(), 2u);
    // Only the broken text warns. The unknown event and the binary one are passed over without
    // this line.
    EXPECT_EQ(log.Count("Warning: [mainsocket] Message dropped"), 1u);
    EXPECT_EQ(socket->SocketState(), SocketIoState::Open) << "a bad message leaves it connected";
}

TEST_F(CasinoSocketAgainstEmulator, TwoConnectsLeaveOneConnectionAndCommandsArrive) {
    ASSERT_TRUE(ConnectAndWait());
    socket->Connect(false);
    ASSERT_TRUE(loop.RunUntil([&] { return socket->SocketState() == SocketIoState::Open; }, 10));
    // Polled rather than checked once, since the emulator may list the earlier connection for a
    // moment longer.
    ASSERT_TRUE(WaitForSim([&] { return ClientCount() == 1; }));

    socket->SendCommand(json::Value::Parse(R"({"cmd":"info","data":{"id":1}})"));
    json::Value command;
    ASSERT_TRUE(WaitForSim([&] {
        const auto entries = json::Value::Parse(sim.SocketLog());
        for (std::size_t i = 0; i < entries.Size(); ++i) {
            if (entries.At(i)["event"].ToText() == "command") {
                // Copied out, because the parsed log is local to this one poll.
                command = entries.At(i);
                return true;
            }
        }
        return false;
    }));
    // The command travels as the single argument of the "command" event, hence the array around
    // it.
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
        // One connect entry comes from ConnectAndWait and one from the reconnect; a single
        // remaining client shows that the first connection was given up.
        return connects == 2 && ClientCount() == 1;
    }));
}

TEST_F(CasinoSocketAgainstEmulator, ReconnectSocketAsyncWithoutAServerTimesOut) {
    PointAt(testsupport::ClosedLoopbackPort());
    const double start = clock.Now();
    auto task = socket->ReconnectSocketAsync(2);
    // The limit of 10 lies well above the 2 seconds under test, so the task's own timeout is what
    // ends the wait.
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
    const double took = clock.Now() - start;
    // Slightly below 2 to allow for timer and frame granularity; the upper bound leaves room for a
    // slow machine.
    EXPECT_GE(took, 1.9);
    EXPECT_LT(took, 4.0);
    // A timeout completes the task normally, so a caller learns of the failure from the socket's
    // state and not from an exception.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(
        log.Has("Error: [mainsocket] ReconnectSocketAsync() Timeout! (Connection took "
                "longer than 2 seconds)"));
    EXPECT_NE(socket->SocketState(), SocketIoState::Open);
}

TEST_F(CasinoSocketAgainstEmulator, EachFailedAttemptAtAServerSpeakingGarbageIsLogged) {
    GarbageListener garbage;
    PointAt(garbage.Port());
    // Called once; the further attempts counted below are the socket's own retries.
    socket->Connect(false);
    auto attemptLines = [&] {
        std::vector<std::string> found;
        for (const auto& line : log.lines) {
            if (line.find("[mainsocket] Connection attempt ") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    };
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // The listener has no thread, so it is served here, in the same predicate that checks
            // the log.
            garbage.Serve();
            return attemptLines().size() >= 3;
        },
        20))
        << ::testing::PrintToString(log.lines);
    const auto lines = attemptLines();
    EXPECT_GE(garbage.Accepted(), 3);
    // Attempts are numbered from 1, so lines[0] must say attempt 1.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string prefix = "Warning: [mainsocket] Connection attempt " +
                                   std::to_string(i + 1) +
                                   " to ws://127.0.0.1:" + std::to_string(garbage.Port());
        EXPECT_TRUE(lines[i].starts_with(prefix)) << lines[i];
        const auto reason = lines[i].find(" failed: ");
        ASSERT_NE(reason, std::string::npos) << lines[i];
        // " failed: " is nine characters long, so a larger size means that at least one character
        // of reason follows it.
        EXPECT_GT(lines[i].size(), reason + 9) << "names its reason: " << lines[i];
    }
    EXPECT_NE(socket->SocketState(), SocketIoState::Open);
}

}  // namespace
}  // namespace sockettest
