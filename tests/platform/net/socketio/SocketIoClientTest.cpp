// The client's protocol logic on a scripted transport and a ManualClock: handshake, heartbeat,
// back-off, packet validation and teardown from inside callbacks.

#include "platform/net/socketio/SocketIoClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Random.h"
#include "platform/net/socketio/SocketIoCodec.h"
#include "platform/net/socketio/SocketIoTransport.h"
#include "support/CasePrinter.h"

namespace platform::net {
namespace {

using internal::SocketIoTransport;

// One connection the client asked for; the test plays the server on it.
struct FakeConnection {
    std::string url;
    // Clock time at which the client asked for this connection. The back-off tests subtract the
    // time of the previous loss from it to get the delay actually waited.
    double openedAt = 0;
    SocketIoTransport::Events events;
    // Each entry is one frame from the client, in sending order, with true marking a binary frame.
    std::vector<std::pair<std::string, bool>> sent;
    // Set by Fail, by Close and by the destruction of the transport. Once it is true, Text, Binary
    // and Fail do nothing, so a test may go on playing frames at a client that has hung up or been
    // destroyed.
    bool closed = false;

    void Text(std::string_view frame) {
        if (!closed) {
            auto onMessage = events.onMessage;  // the client may drop the transport inside
            onMessage(frame, false);
        }
    }
    // Same copy-then-call as Text, with the binary flag set: the callback may close or destroy the
    // client, so the function being run must not depend on what the client does to its transport
    // meanwhile.
    void Binary(std::string_view frame) {
        if (!closed) {
            auto onMessage = events.onMessage;
            onMessage(frame, true);
        }
    }
    // Plays a loss that the client did not ask for. The flag is set before the callback runs, so
    // the connection already counts as closed inside it, and a second Fail reports nothing.
    void Fail(const WebSocketCloseInfo& info) {
        if (!closed) {
            closed = true;
            auto onClose = events.onClose;
            onClose(info);
        }
    }
    // Both times are in milliseconds on the wire while the clock counts seconds. With the defaults
    // a silent server is given up after 1000 + 500 ms, the 1.5 s that the heartbeat test expects.
    void Handshake(int pingInterval = 1000, int pingTimeout = 500) {
        Text(R"(0{"sid":"eio","upgrades":[],"pingInterval":)" + std::to_string(pingInterval) +
             R"(,"pingTimeout":)" + std::to_string(pingTimeout) + R"(,"maxPayload":1000000})");
    }
    // Plays the server's half of a full join. Text runs the client's callback synchronously, so
    // the client's own "40" request is already in sent when the namespace answer is delivered.
    void Connect() {
        Handshake();
        Text(R"(40{"sid":"nsp-sid"})");
    }
    // Flattens the frames to strings, so that one comparison checks content, order and kind: a
    // binary frame "raw" reads "<bin:raw>", a text frame stays as it is.
    std::vector<std::string> SentTexts() const {
        std::vector<std::string> texts;
        for (const auto& [data, binary] : sent) {
            texts.push_back(binary ? "<bin:" + data + ">" : data);
        }
        return texts;
    }
};

// The client owns the transport, but the connection record is shared with the fixture. A test can
// therefore still look at what was sent, and whether it was closed, after the client has destroyed
// the transport.
class FakeTransport final : public SocketIoTransport {
public:
    explicit FakeTransport(std::shared_ptr<FakeConnection> connection)
        : _connection(std::move(connection)) {}
    // A client that simply drops its transport counts as having closed the connection, just as if
    // it had called Close.
    ~FakeTransport() override { _connection->closed = true; }
    void Send(std::string_view data, bool binary) override {
        // This check runs in every test that uses the fixture, so a client that sends after
        // closing fails even where the test is about something else.
        EXPECT_FALSE(_connection->closed) << "send on a closed transport";
        _connection->sent.emplace_back(std::string(data), binary);
    }
    void Close() override { _connection->closed = true; }

private:
    std::shared_ptr<FakeConnection> _connection;
};

class SocketIoClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every connection the client opens is appended to connections, so its size counts the
        // attempts, the first one included. No callback is invoked here: the client stays in its
        // opening state until the test plays a handshake or a failure.
        internal::SetSocketIoTransportFactory(
            [this](const internal::SocketIoTransportRequest& request,
                   SocketIoTransport::Events events) -> std::unique_ptr<SocketIoTransport> {
                auto connection = std::make_shared<FakeConnection>();
                connection->url = request.url;
                connection->openedAt = clock.Now();
                connection->events = std::move(events);
                connections.push_back(connection);
                return std::make_unique<FakeTransport>(connection);
            });
        // Random::Value() reads the top 53 bits: 1 << 63 gives exactly 0.5, no spread.
        engine::Random::SetSource([this] { return randomBits; });
        previousSink = engine::PlatformLog::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }

    void TearDown() override {
        // The client goes first, while the hooks and the recording vectors still exist. events,
        // errors and logLines are declared after client, so without this reset they would be
        // destroyed before it, although its handlers hold this and write to them.
        client.reset();
        internal::SetSocketIoTransportFactory(nullptr);
        engine::Random::SetSource(nullptr);
        engine::PlatformLog::SetSink(previousSink);
    }

    // Replaces any earlier client. The new one is constructed before the old one is destroyed, and
    // with the default options it opens its connection during construction, so Last() is the new
    // client's connection as soon as this returns.
    SocketIoClient& Make(SocketIoOptions options = {}) {
        client = std::make_unique<SocketIoClient>("ws://127.0.0.1:3000/socket.io/", options);
        client->OnError([this](SocketIoClient&, const SocketIoError& e) {
            errors.push_back(std::string(ToString(e.kind)) + ": " + e.message);
        });
        // These recorders are registered before any handler a test adds. The tests that close the
        // client inside a handler rely on this: the event is already in events when their own
        // handler runs.
        for (const char* name : {"connect", "disconnect", "message"}) {
            client->On(name, [this](SocketIoClient&, const SocketIoEvent& e) { Record(e); });
        }
        return *client;
    }

    // Writes an event as one line: the name, each argument as raw JSON, then each attachment.
    // String arguments keep their quotes, hence the expected text disconnect "ping timeout" with
    // the quotes in it.
    void Record(const SocketIoEvent& e) {
        std::string line(e.name);
        for (auto arg : e.args) {
            line += " " + std::string(arg);
        }
        for (const auto& attachment : e.attachments) {
            line += " <bin:" + attachment + ">";
        }
        events.push_back(line);
    }

    // Needs at least one connection. The reference points to the shared object and not into the
    // vector, so it stays valid when a reconnection makes the vector grow, but the next call
    // returns the newer connection.
    FakeConnection& Last() { return *connections.back(); }

    // Must stay ahead of loop, which is constructed from it; members are initialised in the order
    // of their declaration. Time moves only when a test runs the loop, so the waits below cost no
    // real time.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    std::uint64_t randomBits = 1ull << 63;
    std::vector<std::shared_ptr<FakeConnection>> connections;
    std::unique_ptr<SocketIoClient> client;
    std::vector<std::string> events;
    std::vector<std::string> errors;
    std::vector<std::string> logLines;
    engine::PlatformLog::Sink previousSink;
};

TEST_F(SocketIoClientTest, BuildsTheWebSocketUrlWithEncodedQuery) {
    struct Case {
        const char* url;
        const char* expected;
    };
    for (const auto& c : {
             Case{"ws://h:1/socket.io/",
                  "ws://h:1/socket.io/?EIO=4&transport=websocket&userId=a%20b%26c"},
             Case{"http://h", "ws://h:80/socket.io/?EIO=4&transport=websocket&userId=a%20b%26c"},
             Case{"wss://h:8443/",
                  "wss://h:8443/socket.io/?EIO=4&transport=websocket&userId=a%20b%26c"},
             Case{"ws://[::1]:5/custom/?x=1",
                  "ws://[::1]:5/custom/?EIO=4&transport=websocket&x=1&userId=a%20b%26c"},
         }) {
        SocketIoOptions options;
        // Without this the constructor would open a connection. Here only the URL is of interest,
        // and the check after the loop confirms that none was opened.
        options.autoConnect = false;
        options.query = {{"userId", "a b&c"}};
        SocketIoClient socket(c.url, options);
        // The cases pin four rules: http becomes ws with port 80 filled in, an empty or "/" path
        // becomes /socket.io/, a path given by the caller is kept, and a query already in the URL
        // comes after the two fixed parameters but before the options' query. The value "a b&c"
        // must be percent-encoded or its "&" would start a new parameter.
        EXPECT_EQ(socket.Url(), c.expected);
        EXPECT_EQ(socket.State(), SocketIoState::Initial);
    }
    EXPECT_TRUE(connections.empty());
}

TEST_F(SocketIoClientTest, JoinsTheRootNamespaceAfterTheHandshakeAndRaisesConnect) {
    SocketIoOptions options;
    // The text is raw JSON and is appended unchanged to the "40" join packet.
    options.auth = R"({"token":"t"})";
    auto& socket = Make(options);
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(socket.State(), SocketIoState::Opening);

    Last().Handshake();
    EXPECT_EQ(Last().SentTexts(), (std::vector<std::string>{R"(40{"token":"t"})"}));
    // The Engine.IO handshake alone is not yet a connection for the user; "connect" is raised only
    // when the server answers the namespace join.
    EXPECT_TRUE(events.empty());

    Last().Text(R"(40{"sid":"abc"})");
    EXPECT_EQ(socket.State(), SocketIoState::Open);
    EXPECT_EQ(socket.SessionId(), "abc");
    EXPECT_EQ(events, (std::vector<std::string>{"connect"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketIoClientTest, AnswersPingsAndKeepsALiveConnection) {
    Make();
    Last().Connect();
    // Five seconds pass in total, far beyond the 1.5 s limit, so the connection survives only if
    // each ping moves the deadline. A ping at 1.0 s, for example, allows silence until 2.5 s, and
    // the next one comes at 2.0 s.
    for (int i = 0; i < 5; ++i) {
        loop.RunFor(1.0);
        Last().Text("2");
    }
    EXPECT_EQ(Last().sent.back().first, "3");
    EXPECT_EQ(connections.size(), 1u);
    EXPECT_EQ(client->State(), SocketIoState::Open);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketIoClientTest, MissingPingsLoseTheConnectionAndReconnectAfterTheBackoff) {
    SocketIoOptions options;
    options.randomizationFactor = 0.5;  // Value() is 0.5: no spread
    auto& socket = Make(options);
    Last().Connect();

    loop.RunFor(1.4);  // interval 1 s + time-out 0.5 s not yet over
    EXPECT_EQ(socket.State(), SocketIoState::Open);
    // Together with the 1.4 s above this covers up to 2.4 s, so both a deadline that comes too
    // early and one that is missing make the test fail.
    ASSERT_TRUE(loop.RunUntil([&] { return socket.State() != SocketIoState::Open; }, 1.0));
    EXPECT_NEAR(clock.Now(), 1.5, 0.02);
    EXPECT_EQ(socket.State(), SocketIoState::Paused);
    EXPECT_EQ(errors, (std::vector<std::string>{"Internal: ping timeout"}));
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "disconnect \"ping timeout\""}));
    EXPECT_TRUE(connections[0]->closed);

    const double lostAt = clock.Now();
    // The wait is measured from the moment of the loss, not from the start of the connection. With
    // no spread, the first delay is the plain default of one second.
    ASSERT_TRUE(loop.RunUntil([&] { return connections.size() == 2; }, 5.0));
    EXPECT_NEAR(Last().openedAt - lostAt, 1.0, 0.02);
    EXPECT_EQ(socket.State(), SocketIoState::Reconnecting);
    Last().Connect();
    EXPECT_EQ(socket.State(), SocketIoState::Open);
    EXPECT_EQ(events.back(), "connect");
}

TEST_F(SocketIoClientTest, BacksOffExponentiallyUpToTheMaximumWithRandomSpread) {
    struct Case {
        std::uint64_t bits;  // the random source
        double factor;
        std::vector<double> delays;
    };
    for (const auto& c : {
             Case{1ull << 63, 0.0, {1, 2, 4, 5, 5}},
             Case{0, 0.5, {0.5, 1, 2, 2.5, 2.5}},  // Value() 0: the lowest spread
             Case{~0ull, 0.5, {1.5, 3, 5, 5, 5}},  // Value() near 1: capped at max
         }) {
        // Set before Make, so that the first delay already uses this case's random value. The
        // previous client is still alive here, and its transport keeps its own connection record
        // alive when the vector is cleared.
        randomBits = c.bits;
        connections.clear();
        SocketIoOptions options;
        options.randomizationFactor = c.factor;
        options.reconnectionDelay = 1;
        options.reconnectionDelayMax = 5;
        Make(options);
        for (double expected : c.delays) {
            auto& attempt = Last();
            const double failedAt = clock.Now();
            attempt.Fail({});  // connection refused
            // Taken after the failure and before the loop runs, so the wait below ends with
            // exactly the next attempt.
            const auto before = connections.size();
            ASSERT_TRUE(loop.RunUntil([&] { return connections.size() > before; }, 10.0));
            EXPECT_NEAR(Last().openedAt - failedAt, expected, 0.02) << "factor " << c.factor;
        }
    }
}

TEST_F(SocketIoClientTest, AServerThatDropsEachConnectionAtOnceIsRetriedEverMoreSlowly) {
    SocketIoOptions options;
    options.randomizationFactor = 0;
    Make(options);
    // For a minute the server joins each connection and drops it at once, for two reasons.
    std::vector<double> delays;
    while (clock.Now() < 60) {
        auto& connection = Last();
        connection.Connect();
        // Odd connections end with a Socket.IO disconnect and even ones with an Engine.IO close,
        // starting with "41" on the first. Both are dropped after a complete join, so joining
        // alone must not reset the back-off.
        connection.Text(connections.size() % 2 ? "41" : "1");
        const double droppedAt = clock.Now();
        const auto before = connections.size();
        ASSERT_TRUE(loop.RunUntil([&] { return connections.size() > before; }, 10.0));
        delays.push_back(Last().openedAt - droppedAt);
    }
    ASSERT_GE(delays.size(), 5u);
    for (std::size_t i = 0; i < delays.size(); ++i) {
        // The delays are 1, 2 and 4 seconds and then the maximum of 5. About fourteen drops fit
        // into the minute.
        const double expected = i < 3 ? double(1 << i) : 5.0;
        EXPECT_NEAR(delays[i], expected, 0.02) << "drop " << i + 1;
    }
    std::vector<std::string> ended;
    for (const auto& line : logLines) {
        if (line.find("the connection ended") != std::string::npos) {
            ended.push_back(line);
        }
    }
    // Many drops, yet two lines: a reason is logged the first time it occurs in a run of short
    // connections, and its repetitions stay silent so that a server in this state does not flood
    // the log.
    EXPECT_EQ(ended, (std::vector<std::string>{
                         "Socket.IO: the connection ended (io server disconnect); reconnecting "
                         "with back-off",
                         "Socket.IO: the connection ended (transport close); reconnecting with "
                         "back-off"}));

    // A connection that lasts starts the back-off and the reasons anew.
    Last().Connect();
    // Because of the <=, the connection lives longer than stableAfter, and the ping each second
    // keeps the heartbeat from ending it first. After that a drop waits one second again, and its
    // reason is logged again although it was seen before.
    for (int second = 0; second <= options.stableAfter; ++second) {
        loop.RunFor(1.0);
        Last().Text("2");
    }
    Last().Text("41");
    const double droppedAt = clock.Now();
    const auto before = connections.size();
    ASSERT_TRUE(loop.RunUntil([&] { return connections.size() > before; }, 10.0));
    EXPECT_NEAR(Last().openedAt - droppedAt, 1.0, 0.02);
    EXPECT_EQ(logLines.back(),
              "Socket.IO: the connection ended (io server disconnect); reconnecting with back-off");
}

TEST_F(SocketIoClientTest, GivesUpAfterTheConfiguredNumberOfAttempts) {
    SocketIoOptions options;
    // The first connection does not count as an attempt: one original connection plus two failed
    // reconnections make the three expected at the end.
    options.reconnectionAttempts = 2;
    options.randomizationFactor = 0;
    auto& socket = Make(options);
    Last().Connect();
    WebSocketCloseInfo lost;
    // Marks the loss of an established connection, which raises "disconnect" with the reason
    // "transport error".
    lost.wasOpen = true;
    lost.reason = "reset";
    Last().Fail(lost);
    EXPECT_EQ(events.back(), "disconnect \"transport error\"");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto before = connections.size();
        ASSERT_TRUE(loop.RunUntil([&] { return connections.size() > before; }, 10.0));
        Last().Fail({});
    }
    EXPECT_EQ(socket.State(), SocketIoState::Closed);
    EXPECT_EQ(errors.back(), "Internal: reconnect failed");
    // Longer than any back-off delay, so a retry still scheduled after giving up would show as a
    // fourth connection.
    loop.RunFor(20);
    EXPECT_EQ(connections.size(), 3u);
}

TEST_F(SocketIoClientTest, WithoutReconnectionALostConnectionStaysClosed) {
    SocketIoOptions options;
    options.reconnection = false;
    auto& socket = Make(options);
    Last().Connect();
    Last().Text("41");
    EXPECT_EQ(events.back(), "disconnect \"io server disconnect\"");
    // Closed and not Paused: Paused is the state in which the client waits for its next attempt,
    // and here there is none.
    EXPECT_EQ(socket.State(), SocketIoState::Closed);
    loop.RunFor(10);
    EXPECT_EQ(connections.size(), 1u);
}

TEST_F(SocketIoClientTest, ServerDisconnectAndEngineCloseReconnectAndRaiseConnectAgain) {
    auto& socket = Make();
    Last().Connect();
    Last().Text("41");
    // A disconnect sent by the server counts as a loss and is retried, unlike a Close() called by
    // the user, which stays closed.
    EXPECT_EQ(socket.State(), SocketIoState::Paused);
    ASSERT_TRUE(loop.RunUntil([&] { return connections.size() == 2; }, 10.0));
    Last().Connect();
    Last().Text("1");  // Engine.IO close
    EXPECT_EQ(events.back(), "disconnect \"transport close\"");
    ASSERT_TRUE(loop.RunUntil([&] { return connections.size() == 3; }, 10.0));
    Last().Connect();
    EXPECT_EQ(events,
              (std::vector<std::string>{"connect", "disconnect \"io server disconnect\"", "connect",
                                        "disconnect \"transport close\"", "connect"}));
}

TEST_F(SocketIoClientTest, ConnectTimeoutFailsTheAttempt) {
    SocketIoOptions options;
    options.connectTimeout = 2;
    options.randomizationFactor = 0;
    Make(options);
    // The heartbeat limit of 25 + 20 s lies far beyond the connect timeout of 2 s, so only the
    // latter can end the attempt. It also shows that the timeout covers the namespace join and
    // does not stop at the handshake.
    Last().Handshake(25000, 20000);  // the namespace answer never comes
    loop.RunFor(1.9);
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(loop.RunUntil([&] { return !errors.empty(); }, 1.0));
    EXPECT_EQ(errors, (std::vector<std::string>{"Internal: connect timeout"}));
    EXPECT_TRUE(connections[0]->closed);
    EXPECT_EQ(client->State(), SocketIoState::Paused);
    ASSERT_TRUE(loop.RunUntil([&] { return connections.size() == 2; }, 2.0));
}

TEST_F(SocketIoClientTest, ConnectErrorIsFinal) {
    auto& socket = Make();
    Last().Handshake();
    // Packet "44" is the server's refusal to let the client join. It is reported with the server's
    // message, ends in Closed without a retry, and raises neither "connect" nor "disconnect",
    // since the namespace was never joined.
    Last().Text(R"(44{"message":"not authorized","data":{"reason":1}})");
    EXPECT_EQ(errors, (std::vector<std::string>{"User: not authorized"}));
    EXPECT_EQ(socket.State(), SocketIoState::Closed);
    EXPECT_TRUE(Last().closed);
    loop.RunFor(10);
    EXPECT_EQ(connections.size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(SocketIoClientTest, RefusedOpeningsMapToErrorKinds) {
    struct Case {
        int status;
        const char* body;
        const char* expected;
    };
    for (const auto& c : {
             Case{400, "Transport unknown", "UnknownTransport: Transport unknown"},
             Case{400, "Session ID unknown", "UnknownSid: Session ID unknown"},
             Case{400, "Bad handshake method", "BadHandshakeMethod: Bad handshake method"},
             Case{400, R"({"code":3,"message":"Bad request"})", "BadRequest: Bad request"},
             Case{403, R"({"code":4,"message":"Forbidden"})", "Forbidden: Forbidden"},
             Case{403, "", "Forbidden: HTTP 403"},
             Case{404, "Not Found", "Custom: HTTP 404: Not Found"},
             Case{0, "", "Internal: connect failed: Connection refused"},
         }) {
        errors.clear();
        Make();
        WebSocketCloseInfo info;
        // Set in every case but expected only in the last: when there is an HTTP status, the error
        // text comes from the body or the status. Status 0 means no HTTP answer, and only then is
        // the reason used.
        info.reason = "connect failed: Connection refused";
        info.httpStatus = c.status;
        info.httpBody = c.body;
        Last().Fail(info);
        EXPECT_EQ(errors, (std::vector<std::string>{c.expected}));
        // Even a 403 leaves the client waiting for another attempt; a refused opening is not
        // final, in contrast to a connect error from the namespace.
        EXPECT_EQ(client->State(), SocketIoState::Paused);
    }
}

TEST_F(SocketIoClientTest, InvalidUrlReportsAnInternalErrorFromThePoll) {
    // Built without Make because the point is the timing: the state is Closed at once, but the
    // error is held back until the loop runs, which gives the caller time to register OnError
    // after the constructor.
    client = std::make_unique<SocketIoClient>("ftp://nowhere");
    client->OnError([this](SocketIoClient&, const SocketIoError& e) {
        errors.push_back(std::string(ToString(e.kind)) + ": " + e.message);
    });
    EXPECT_EQ(client->State(), SocketIoState::Closed);
    EXPECT_TRUE(errors.empty());
    loop.RunFrame();
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the message free.
    EXPECT_EQ(errors[0].rfind("Internal: invalid URL", 0), 0u) << errors[0];
    EXPECT_TRUE(connections.empty());
}

TEST_F(SocketIoClientTest, DeliversTextEventsWithRawArguments) {
    auto& socket = Make();
    std::vector<std::string> data;
    socket.On("news", [&](SocketIoClient&, const SocketIoEvent& e) {
        EXPECT_FALSE(e.binary);
        data.emplace_back(e.data);
        Record(e);
    });
    Last().Connect();
    Last().Text(R"(42["news",{"z":1,"a":[2,3]},"x",null])");
    Last().Text(R"(42["message"])");
    Last().Text(R"(42["other",1])");
    Last().Text(R"(42/admin,["news",2])");  // another namespace
    // Arguments arrive byte for byte as sent, with "z" still before "a". The event without a
    // handler and the one for the /admin namespace leave no trace.
    EXPECT_EQ(events, (std::vector<std::string>{"connect", R"(news {"z":1,"a":[2,3]} "x" null)",
                                                "message"}));
    EXPECT_EQ(data, (std::vector<std::string>{R"(["news",{"z":1,"a":[2,3]},"x",null])"}));
}

// A name without escapes is handed on as it stands in the packet; one with escapes decoded.
TEST_F(SocketIoClientTest, EventNamesReachTheHandlersOfTheirDecodedName) {
    struct Case {
        const char* packet;
        const char* name;
    };
    const std::vector<Case> cases{
        {R"(42["news",1])", "news"},     {R"(42["n\u0065ws",2])", "news"},
        {R"(42["ne\"ws",3])", "ne\"ws"}, {R"(42["caf\u00e9",4])", "caf\xc3\xa9"},
        {R"(42["a\\b",5])", "a\\b"},
    };
    auto& socket = Make();
    std::vector<std::string> received;
    for (const char* name : {"news", "ne\"ws", "caf\xc3\xa9", "a\\b"}) {
        socket.On(name, [&received](SocketIoClient&, const SocketIoEvent& e) {
            received.push_back(std::string(e.name) + " " + std::string(e.args[0]));
        });
    }
    Last().Connect();
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The argument of each packet is its position plus one, so a packet that reached no
        // handler, or the wrong one, shows up as a wrong or missing entry. The first two packets
        // must reach the same "news" handler.
        Last().Text(cases[i].packet);
        expected.push_back(std::string(cases[i].name) + " " + std::to_string(i + 1));
    }
    EXPECT_EQ(received, expected);
}

TEST_F(SocketIoClientTest, AssemblesBinaryEventsAndDeliversThemToTheCatchAllHandler) {
    auto& socket = Make();
    std::vector<std::string> binary;
    socket.OnAnyBinary([&](SocketIoClient&, const SocketIoEvent& e) {
        EXPECT_TRUE(e.binary);
        binary.push_back(std::string(e.name) + "/" + std::to_string(e.attachments.size()));
        Record(e);
    });
    Last().Connect();
    Last().Text(R"(452-["game",{"_placeholder":true,"num":0},{"_placeholder":true,"num":1}])");
    // The explicit length of 6 keeps the trailing zero byte; a plain literal would end before it,
    // and the test would not notice attachments cut at a zero.
    Last().Binary(std::string("first\0", 6));
    // "452-" announces two attachments, so after the first one the event must still be held back.
    EXPECT_TRUE(binary.empty());
    Last().Binary("second");
    Last().Text(R"(451-["message",{"_placeholder":true,"num":0}])");
    Last().Binary("m");
    // Binary acks are read and dropped: their attachment must not reach anyone.
    Last().Text(R"(461-5[{"_placeholder":true,"num":0}])");
    Last().Binary("ack");
    EXPECT_EQ(binary, (std::vector<std::string>{"game/2", "message/1"}));
    EXPECT_EQ(events[1], std::string(R"(game {"_placeholder":true,"num":0} )"
                                     R"({"_placeholder":true,"num":1} <bin:first)") +
                             '\0' + "> <bin:second>");
    // "message" handlers see the binary event too.
    EXPECT_EQ(events[2], R"(message {"_placeholder":true,"num":0} <bin:m>)");
    // One packet gives two equal entries: one from the recorder for "message" and one from the
    // catch-all handler.
    EXPECT_EQ(events[3], events[2]);
    EXPECT_TRUE(errors.empty());
}

struct MalformedCase {
    const char* name;
    // Frames to play after a complete join, each with true for a binary frame.
    std::vector<std::pair<std::string, bool>> frames;
};

class SocketIoMalformed : public SocketIoClientTest,
                          public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(SocketIoMalformed, IsDroppedWithACustomErrorAndTheConnectionLives) {
    auto& socket = Make();
    Last().Connect();
    for (const auto& [frame, binary] : GetParam().frames) {
        binary ? Last().Binary(frame) : Last().Text(frame);
    }
    ASSERT_FALSE(errors.empty());
    // A case may raise more than one error, but each of them must be a malformed-packet error.
    for (const auto& error : errors) {
        EXPECT_EQ(error.rfind("Custom: malformed packet: ", 0), 0u) << error;
    }
    EXPECT_FALSE(logLines.empty());
    EXPECT_EQ(socket.State(), SocketIoState::Open);
    // Proves that no half-read state is left behind. After TextBeforeAttachments, for example, the
    // event still waiting for its second attachment must be abandoned, or this packet would be
    // rejected as well.
    Last().Text(R"(42["message","after"])");
    EXPECT_EQ(events.back(), R"(message "after")");
}

// DanglingPlaceholder sends no attachment at all: num 3 with one announced attachment is already
// an error when the text arrives. SecondHandshake and SecondConnect are packets that would be
// acceptable earlier and are wrong only because the client has already joined.
INSTANTIATE_TEST_SUITE_P(
    Table, SocketIoMalformed,
    ::testing::Values(MalformedCase{"Empty", {{"", false}}},
                      MalformedCase{"UnknownEngineType", {{"9x", false}}},
                      MalformedCase{"UnknownPacketType", {{"4x", false}}},
                      MalformedCase{"EventWithoutData", {{"42", false}}},
                      MalformedCase{"NameNotText", {{"42[1]", false}}},
                      MalformedCase{"BrokenJson", {{R"(42["message",{"a":])", false}}},
                      MalformedCase{"TrailingBytes", {{R"(42["message"]])", false}}},
                      MalformedCase{"BadUtf8", {{"42[\"message\",\"\xff\"]", false}}},
                      MalformedCase{"DanglingPlaceholder",
                                    {{R"(451-["message",{"_placeholder":true,"num":3}])", false}}},
                      MalformedCase{"StrayBinaryFrame", {{"bytes", true}}},
                      MalformedCase{"TextBeforeAttachments",
                                    {{R"(452-["message",{"_placeholder":true,"num":0}])", false},
                                     {"a", true},
                                     {R"(42["x"])", false}}},
                      MalformedCase{"SecondHandshake",
                                    {{R"(0{"sid":"s","pingInterval":1,"pingTimeout":1})", false}}},
                      MalformedCase{"SecondConnect", {{R"(40{"sid":"again"})", false}}}),
    [](const auto& param) { return param.param.name; });

TEST_F(SocketIoClientTest, AnUnusableHandshakeDropsTheAttempt) {
    SocketIoOptions options;
    options.randomizationFactor = 0;
    Make(options);
    // A ping interval of 0 gives no usable heartbeat. Unlike a malformed packet on an open
    // connection, this one costs the connection, and the client tries again after the back-off.
    Last().Text(R"(0{"sid":"s","pingInterval":0,"pingTimeout":1})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Custom: malformed packet: invalid handshake"), std::string::npos);
    EXPECT_TRUE(Last().closed);
    ASSERT_TRUE(loop.RunUntil([&] { return connections.size() == 2; }, 2.0));
}

TEST_F(SocketIoClientTest, EmitsQueueUntilConnectAndGoOutInOrder) {
    auto& socket = Make();
    // This emit happens while "connect" is being raised, yet it must come out after the two queued
    // before the join, so the queue is sent ahead of it.
    socket.On("connect", [](SocketIoClient& s, const SocketIoEvent&) {
        s.Emit("command", {R"({"cmd":"info"})"});
    });
    EXPECT_TRUE(socket.Emit("command", {R"({"z":1,"a":2})", R"("x")"}));
    EXPECT_TRUE(socket.Emit("upload", {SocketIoPlaceholder(0)}, {"raw"}));
    Last().Connect();
    EXPECT_EQ(Last().SentTexts(),
              (std::vector<std::string>{"40", R"(42["command",{"z":1,"a":2},"x"])",
                                        R"(451-["upload",{"_placeholder":true,"num":0}])",
                                        "<bin:raw>", R"(42["command",{"cmd":"info"}])"}));
}

TEST_F(SocketIoClientTest, RefusesInvalidEmits) {
    auto& socket = Make();
    Last().Connect();
    const auto sentBefore = Last().sent.size();
    EXPECT_FALSE(socket.Emit("command", {"{bad"}));
    EXPECT_FALSE(socket.Emit("connect"));
    // One attachment allows only index 0, so placeholder 1 points to nothing. The other two
    // refusals are for text that is not JSON and for a reserved event name; each writes one log
    // line and sends nothing.
    EXPECT_FALSE(socket.Emit("upload", {SocketIoPlaceholder(1)}, {"only one"}));
    EXPECT_EQ(Last().sent.size(), sentBefore);
    EXPECT_EQ(logLines.size(), 3u);
    socket.Close();
    EXPECT_FALSE(socket.Emit("command", {"1"}));
}

TEST_F(SocketIoClientTest, CloseLeavesTheNamespaceAndStaysClosedUntilOpen) {
    auto& socket = Make();
    Last().Connect();
    socket.Close();
    EXPECT_EQ(socket.State(), SocketIoState::Closed);
    // The client says goodbye with "41" before it closes the transport; in the other order the
    // check in FakeTransport::Send would fail.
    EXPECT_EQ(Last().sent.back().first, "41");
    EXPECT_TRUE(Last().closed);
    loop.RunFor(30);
    EXPECT_EQ(connections.size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"connect"}));  // no "disconnect" for Close

    socket.Open();
    // Open connects immediately, without the loop having to run. The handlers registered before
    // Close are kept, as the "connect" recorded below shows.
    ASSERT_EQ(connections.size(), 2u);
    Last().Connect();
    EXPECT_EQ(events.back(), "connect");
}

TEST_F(SocketIoClientTest, CloseInsideAHandlerStopsDeliveryAtOnce) {
    auto& socket = Make();
    int later = 0;
    socket.On("message", [](SocketIoClient& s, const SocketIoEvent&) { s.Close(); });
    // Registered after the closing handler, so it would be next in line for the same event. It
    // must be skipped for the packet being delivered, not just for later ones.
    socket.On("message", [&](SocketIoClient&, const SocketIoEvent&) { ++later; });
    Last().Connect();
    Last().Text(R"(42["message",1])");
    Last().Text(R"(42["message",2])");  // the transport is closed: not delivered
    EXPECT_EQ(later, 0);
    EXPECT_EQ(socket.State(), SocketIoState::Closed);
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "message 1"}));
    loop.RunFor(10);
    EXPECT_EQ(connections.size(), 1u);
}

TEST_F(SocketIoClientTest, OffInsideAHandlerSkipsTheRemovedHandler) {
    auto& socket = Make();
    SocketIoClient::HandlerId second = 0;
    int secondCalls = 0;
    // Captures second by reference because the id exists only once the next On has returned; it is
    // read when the first message arrives.
    socket.On("message", [&](SocketIoClient& s, const SocketIoEvent&) { s.Off(second); });
    second = socket.On("message", [&](SocketIoClient&, const SocketIoEvent&) { ++secondCalls; });
    Last().Connect();
    Last().Text(R"(42["message"])");
    Last().Text(R"(42["message"])");
    EXPECT_EQ(secondCalls, 0);
}

// The client is destroyed from inside each kind of callback; asan checks nothing freed is
// touched afterwards, and nothing more is delivered.
struct DestroyCase {
    const char* name;
    const char* event;  // the handler that destroys the client
    // The prefix "bin:" marks a binary frame and is stripped before it is played. Frames listed
    // after the one that destroys the client must reach nobody.
    std::vector<std::string> frames;
};

using testsupport::PrintTo;

class SocketIoDestroyInside : public SocketIoClientTest,
                              public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(SocketIoDestroyInside, IsSafe) {
    auto& socket = Make();
    int calls = 0;
    // Lives on the test's stack and not in the client, because the handler that calls it is
    // destroyed by the reset along with the client. The count is raised first, and after the reset
    // neither the argument nor socket may be used.
    auto destroy = [&](SocketIoClient&) {
        ++calls;
        client.reset();
    };
    if (std::string(GetParam().event) == "error") {
        socket.OnError([&](SocketIoClient& s, const SocketIoError&) { destroy(s); });
    } else if (std::string(GetParam().event) == "binary") {
        socket.OnAnyBinary([&](SocketIoClient& s, const SocketIoEvent&) { destroy(s); });
    } else {
        socket.On(GetParam().event, [&](SocketIoClient& s, const SocketIoEvent&) { destroy(s); });
    }
    // An owning copy, so the frames can go on after the client and its transport are gone; the
    // closed flag then makes Text and Binary ignore them.
    auto connection = connections.back();
    for (const auto& frame : GetParam().frames) {
        if (frame.rfind("bin:", 0) == 0) {
            connection->Binary(frame.substr(4));
        } else {
            connection->Text(frame);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client, nullptr);
    EXPECT_TRUE(connection->closed);
    // Gives any timer left over from the destroyed client the time to fire; a reconnection would
    // appear as a second connection.
    loop.RunFor(10);
    EXPECT_EQ(connections.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SocketIoDestroyInside,
    ::testing::Values(DestroyCase{"Connect",
                                  "connect",
                                  {R"(0{"sid":"s","pingInterval":1000,"pingTimeout":500})",
                                   R"(40{"sid":"x"})", R"(42["message"])"}},
                      DestroyCase{"Message",
                                  "message",
                                  {R"(0{"sid":"s","pingInterval":1000,"pingTimeout":500})",
                                   R"(40{"sid":"x"})", R"(42["message"])", R"(42["message"])"}},
                      DestroyCase{"Binary",
                                  "binary",
                                  {R"(0{"sid":"s","pingInterval":1000,"pingTimeout":500})",
                                   R"(40{"sid":"x"})", R"(451-["b",{"_placeholder":true,"num":0}])",
                                   "bin:x", R"(42["message"])"}},
                      DestroyCase{"Disconnect",
                                  "disconnect",
                                  {R"(0{"sid":"s","pingInterval":1000,"pingTimeout":500})",
                                   R"(40{"sid":"x"})", "41"}},
                      DestroyCase{"Error", "error", {"garbage"}}),
    [](const auto& param) { return param.param.name; });

TEST_F(SocketIoClientTest, DestroyInsidePingTimeoutErrorIsSafe) {
    auto& socket = Make();
    // Here the error comes from the heartbeat check while the loop runs, and not from an incoming
    // frame, so the client disappears in the middle of its own poll.
    socket.OnError([&](SocketIoClient&, const SocketIoError&) { client.reset(); });
    Last().Connect();
    ASSERT_TRUE(loop.RunUntil([&] { return client == nullptr; }, 5.0));
    loop.RunFor(10);
    EXPECT_EQ(connections.size(), 1u);
}

TEST_F(SocketIoClientTest, SeveralClientsKeepTheirOwnConnections) {
    SocketIoOptions options;
    options.query = {{"userId", "a"}};
    SocketIoClient a("ws://127.0.0.1:1/", options);
    // The same options object is changed between the two constructions; the URL checks at the end
    // confirm that the first client kept its own query.
    options.query = {{"userId", "b"}};
    SocketIoClient b("ws://127.0.0.1:2/", options);
    ASSERT_EQ(connections.size(), 2u);
    std::vector<std::string> got;
    a.On("message", [&](SocketIoClient&, const SocketIoEvent& e) {
        got.push_back("a " + std::string(e.args[0]));
    });
    b.On("message", [&](SocketIoClient&, const SocketIoEvent& e) {
        got.push_back("b " + std::string(e.args[0]));
    });
    connections[0]->Connect();
    connections[1]->Connect();
    // The second client is served first, so the order in got follows the arriving frames and not
    // the order in which the clients were created.
    connections[1]->Text(R"(42["message",1])");
    connections[0]->Text(R"(42["message",2])");
    EXPECT_EQ(got, (std::vector<std::string>{"b 1", "a 2"}));
    EXPECT_NE(connections[0]->url.find("userId=a"), std::string::npos);
    EXPECT_NE(connections[1]->url.find("userId=b"), std::string::npos);
}

}  // namespace
}  // namespace platform::net
