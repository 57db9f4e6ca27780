// The Socket.IO client against the emulator's real socket.io server on loopback.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/socketio/SocketIoClient.h"
#include "platform/net/socketio/SocketIoCodec.h"
#include "platform/net/ws/NetIo.h"
#include "support/BackendSim.h"
#include "support/TimeScale.h"

namespace platform::net {
namespace {

using OrderedJson = nlohmann::ordered_json;  // keeps the key order the server logged
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// A loopback TCP relay to the emulator on the client's own io context. Freeze() stops
// every relayed connection dead (nothing more passes either way, nothing is closed), the way
// a half-dead mobile link looks; connections made afterwards relay normally.
class FreezingRelay {
public:
    // Binding to port 0 lets the system choose a free port, which Port() reads back, so parallel
    // runs do not collide. The first accept is started here, but completes only when the io
    // context runs.
    explicit FreezingRelay(int upstreamPort)
        : _acceptor(internal::IoContext(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          _upstream(asio::ip::make_address("127.0.0.1"),
                    static_cast<unsigned short>(upstreamPort)) {
        Accept();
    }
    // Closing the acceptor aborts the pending accept. Its handler then gets an error and returns
    // before it touches the relay. The pairs are stopped explicitly because unfinished handlers
    // may still share ownership of them.
    ~FreezingRelay() {
        _acceptor.close();
        for (auto& pair : _pairs) {
            pair->Stop();
        }
    }

    int Port() const { return _acceptor.local_endpoint().port(); }
    // Only the flag changes, and only for pairs already accepted. Their sockets stay open because
    // _pairs keeps owning them even after the last pump handler has gone, so neither end sees a
    // close.
    void Freeze() {
        for (auto& pair : _pairs) {
            pair->frozen = true;
        }
    }
    // Counts connections taken from clients, whether or not the link to the emulator came up.
    // Pairs are never removed, so a frozen or finished one still counts.
    std::size_t Accepted() const { return _pairs.size(); }

private:
    // One relayed connection: the client's socket, the socket to the emulator and a buffer for
    // each direction. It is shared because pending handlers hold references into it and must keep
    // it alive until they have run.
    struct Pair : std::enable_shared_from_this<Pair> {
        explicit Pair(asio::io_context& io) : client(io), server(io) {}
        void Stop() {
            frozen = true;
            // The overload taking an error code is used so that closing a socket that is already
            // broken cannot throw out of the relay's destructor.
            boost::system::error_code ignored;
            client.close(ignored);
            server.close(ignored);
        }
        // Moves data one way in a loop of read, full write, read again. The next read starts only
        // after the write is done, so the single buffer is never overwritten while in use. Holding
        // self keeps the sockets and the buffer behind the references valid.
        void Pump(tcp::socket& from, tcp::socket& to, std::array<char, 16384>& buffer) {
            from.async_read_some(asio::buffer(buffer), [self = shared_from_this(), &from, &to,
                                                        &buffer](auto ec, std::size_t n) {
                // The flag is tested after the read as well as after the write: a read already
                // pending when Freeze() is called still completes, and its bytes must be dropped
                // rather than passed on.
                if (ec || self->frozen) {
                    return;
                }
                asio::async_write(to, asio::buffer(buffer.data(), n),
                                  [self, &from, &to, &buffer](auto error, std::size_t) {
                                      if (!error && !self->frozen) {
                                          self->Pump(from, to, buffer);
                                      }
                                  });
            });
        }
        tcp::socket client;
        tcp::socket server;
        std::array<char, 16384> up{};
        std::array<char, 16384> down{};
        bool frozen = false;
    };

    // Keeps one accept pending at a time. The pair is made beforehand because async_accept needs a
    // socket to fill, and the handler calls Accept() again so that a reconnecting client gets
    // through too.
    void Accept() {
        auto pair = std::make_shared<Pair>(internal::IoContext());
        _acceptor.async_accept(pair->client, [this, pair](auto ec) {
            if (ec) {
                return;
            }
            _pairs.push_back(pair);
            pair->server.async_connect(_upstream, [pair](auto error) {
                if (!error) {
                    // Both directions start only once the emulator's side is connected; what the
                    // client sends before that waits in its socket.
                    pair->Pump(pair->client, pair->server, pair->up);
                    pair->Pump(pair->server, pair->client, pair->down);
                }
            });
            Accept();
        });
    }

    tcp::acceptor _acceptor;
    tcp::endpoint _upstream;
    std::vector<std::shared_ptr<Pair>> _pairs;
};

// Runs a real emulator and a loop on real time for each test, and records what the clients made by
// Make() report. The counters are shared by all sockets of a test, so connects is a total over
// them.
class SocketIoClientIntegrationTest : public ::testing::Test {
protected:
    explicit SocketIoClientIntegrationTest(std::vector<std::string> simArgs = {})
        : sim(std::move(simArgs)) {
        loop.SetTargetFrameRate(200);
    }

    // Builds a client with userId first in its query and short reconnection delays, which replace
    // whatever the caller set. The handlers capture the fixture, so the socket must not outlive
    // it.
    std::unique_ptr<SocketIoClient> Make(const std::string& userId, SocketIoOptions options = {},
                                         std::string url = {}) {
        options.query.insert(options.query.begin(), {"userId", userId});
        options.reconnectionDelay = 0.05;
        options.reconnectionDelayMax = 0.2;
        auto socket =
            std::make_unique<SocketIoClient>(url.empty() ? sim.SocketUrl() : url, options);
        socket->On("connect", [this](SocketIoClient&, const SocketIoEvent&) { ++connects; });
        socket->On("disconnect", [this](SocketIoClient&, const SocketIoEvent& e) {
            // Arguments are raw JSON text, so a string keeps its quotes: the tests compare with
            // "ping timeout" including the quotation marks.
            disconnects.emplace_back(e.args[0]);
        });
        socket->OnError([this](SocketIoClient&, const SocketIoError& e) {
            errors.push_back(std::string(ToString(e.kind)) + ": " + e.message);
        });
        return socket;
    }

    bool WaitConnects(int count, double timeout = 10.0) {
        return loop.RunUntil([&] { return connects >= count; }, timeout);
    }

    // The socket log, once it holds an entry that matches; null on time-out.
    OrderedJson WaitForLog(const std::function<bool(const OrderedJson&)>& match,
                           double timeout = 10.0) {
        OrderedJson found;
        int frames = 0;
        loop.RunUntil(
            [&] {
                // Each look at the log fetches and parses all of it, so that is done on every
                // tenth frame, about every 50 ms at the 200 frames per second set above.
                if (++frames % 10 != 0) {
                    return false;
                }
                for (const auto& entry : OrderedJson::parse(sim.SocketLog())) {
                    if (match(entry)) {
                        found = entry;
                        return true;
                    }
                }
                return false;
            },
            timeout);
        return found;
    }

    // The emulator is declared first and therefore destroyed last, after the loop; the loop in
    // turn goes before the clock it refers to.
    testsupport::BackendSim sim;
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    int connects = 0;
    std::vector<std::string> disconnects;
    std::vector<std::string> errors;
};

TEST_F(SocketIoClientIntegrationTest, ConnectsWithItsQueryOverWebSocket) {
    SocketIoOptions options;
    options.query = {{"channel", "a b"}};
    auto socket = Make("u1", options);
    EXPECT_EQ(socket->State(), SocketIoState::Opening);
    ASSERT_TRUE(WaitConnects(1));
    EXPECT_EQ(socket->State(), SocketIoState::Open);
    EXPECT_FALSE(socket->SessionId().empty());

    auto clients = OrderedJson::parse(sim.Clients());
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]["userId"], "u1");
    EXPECT_EQ(clients[0]["transport"], "websocket");
    EXPECT_EQ(clients[0]["socketId"], socket->SessionId());
    // The space has to survive being encoded into the URL and decoded by the server. EIO is not
    // set by the test, so the client must have added it.
    EXPECT_EQ(clients[0]["query"]["channel"], "a b");
    EXPECT_EQ(clients[0]["query"]["EIO"], "4");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketIoClientIntegrationTest, ReceivesTextAndBinaryEvents) {
    auto socket = Make("u1");
    std::vector<std::string> texts;
    std::vector<std::string> binaries;
    socket->On("message", [&](SocketIoClient&, const SocketIoEvent& e) {
        for (auto arg : e.args) {
            texts.emplace_back(arg);
        }
    });
    // One binary event adds three entries: the name with the complete JSON array, then the two
    // attachments. The wait below therefore looks for a size of 3.
    socket->OnAnyBinary([&](SocketIoClient&, const SocketIoEvent& e) {
        binaries.push_back(std::string(e.name) + " " + std::string(e.data));
        for (const auto& attachment : e.attachments) {
            binaries.push_back(attachment);
        }
    });
    ASSERT_TRUE(WaitConnects(1));

    sim.Push(R"({"userId":"u1","args":[{"z":1,"a":{"y":[1,"x"],"b":null}},"t",3.5]})");
    ASSERT_TRUE(loop.RunUntil([&] { return texts.size() == 3; }, 10.0));
    EXPECT_EQ(texts,
              (std::vector<std::string>{R"({"z":1,"a":{"y":[1,"x"],"b":null}})", R"("t")", "3.5"}));

    // "AAEC" and "/w==": the bytes 00 01 02 and ff, in that order.
    sim.Push(R"({"userId":"u1","event":"race","args":[{"k":1}],"binary":["AAEC","/w=="]})");
    ASSERT_TRUE(loop.RunUntil([&] { return binaries.size() == 3; }, 10.0));
    EXPECT_EQ(binaries[0], R"(race [)"
                           R"("race",{"k":1},{"_placeholder":true,"num":0},)"
                           R"({"_placeholder":true,"num":1}])");
    // The explicit length is needed because the first byte is zero, which would end a plain C
    // string at once.
    EXPECT_EQ(binaries[1], std::string("\x00\x01\x02", 3));
    EXPECT_EQ(binaries[2], "\xff");
    EXPECT_EQ(texts.size(), 3u);  // "race" has no text handler
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketIoClientIntegrationTest, EmitsKeepTheKeyOrderAndCarryAttachments) {
    auto socket = Make("u1");
    // Queued before the connection is open; goes out right after "connect".
    ASSERT_TRUE(socket->Emit("command", {R"({"z":1,"a":{"y":2,"b":3},"m":[1,"x"]})", "\"s\""}));
    ASSERT_TRUE(WaitConnects(1));
    // The placeholders are deliberately swapped: number 1 comes first and must resolve to the
    // second attachment, ff. The log then shows "/w==" before "AAE=", whereas pairing by position
    // would give the reverse.
    ASSERT_TRUE(socket->Emit("upload",
                             {R"({"n":2})", SocketIoPlaceholder(1), SocketIoPlaceholder(0)},
                             {std::string("\x00\x01", 2), "\xff"}));

    auto command =
        WaitForLog([](const OrderedJson& e) { return e.value("event", "") == "command"; });
    ASSERT_FALSE(command.is_null());
    EXPECT_EQ(command["userId"], "u1");
    EXPECT_EQ(command["args"].dump(), R"([{"z":1,"a":{"y":2,"b":3},"m":[1,"x"]},"s"])");

    auto upload = WaitForLog([](const OrderedJson& e) { return e.value("event", "") == "upload"; });
    ASSERT_FALSE(upload.is_null());
    EXPECT_EQ(upload["args"].dump(), R"([{"n":2},{"$binary":"/w=="},{"$binary":"AAE="}])");
}

TEST_F(SocketIoClientIntegrationTest, ReconnectsAfterTheServerDisconnectsAndRaisesConnectAgain) {
    auto socket = Make("u1");
    ASSERT_TRUE(WaitConnects(1));
    const std::string firstSid = socket->SessionId();
    EXPECT_EQ(OrderedJson::parse(sim.Disconnect("u1"))["r"]["disconnected"], 1);
    // The counter is a running total, so 2 means the first connection plus one after the
    // disconnect. The new session id and the single listed client show that the old session was
    // replaced.
    ASSERT_TRUE(WaitConnects(2));
    EXPECT_EQ(disconnects, (std::vector<std::string>{R"("io server disconnect")"}));
    EXPECT_NE(socket->SessionId(), firstSid);
    EXPECT_EQ(OrderedJson::parse(sim.Clients()).size(), 1u);
}

TEST_F(SocketIoClientIntegrationTest, CloseAndDestroyFromInsideAHandler) {
    // Both passes share one emulator and its log, so each uses its own user name to find its own
    // disconnect entry.
    for (bool destroy : {false, true}) {
        const std::string user = destroy ? "destroyer" : "closer";
        auto socket = Make(user);
        int calls = 0;
        socket->On("message", [&](SocketIoClient& s, const SocketIoEvent&) {
            ++calls;
            if (destroy) {
                // This destroys the client whose handler is running. Afterwards s refers to a dead
                // object, so the handler returns without touching it.
                socket.reset();
            } else {
                s.Close();
            }
        });
        // Without the reset the second pass would be satisfied by the connect counted in the
        // first. No frame has run since Make(), so nothing of the new socket is lost.
        connects = 0;
        ASSERT_TRUE(WaitConnects(1));
        sim.Push(R"({"userId":")" + user + R"(","args":[1]})");
        // The second message may already be on its way when the first one closes the client; it
        // must not reach the handler.
        sim.Push(R"({"userId":")" + user + R"(","args":[2]})");
        auto left = WaitForLog(
            [&](const OrderedJson& e) { return e["type"] == "disconnect" && e["userId"] == user; });
        ASSERT_FALSE(left.is_null()) << user;
        // This is the reason the server gives when a client says goodbye with a disconnect packet,
        // so destroying the client has to send one too and not merely drop the transport.
        EXPECT_EQ(left["reason"], "client namespace disconnect");
        // Longer than the 0.2 s cap on the reconnection delay, so an unwanted reconnect has time
        // to show up in connects.
        loop.RunFor(0.3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(socket == nullptr, destroy);
        if (socket) {
            EXPECT_EQ(socket->State(), SocketIoState::Closed);
        }
        EXPECT_EQ(connects, 1);
    }
}

TEST_F(SocketIoClientIntegrationTest, TenThousandMessagesEachWayInOrder) {
    auto socket = Make("u1");
    int received = 0;
    // Stays -1 until stream_end arrives, then holds the number of ticks seen by that moment. If
    // stream_end overtook a tick, the value would fall short of 10000.
    int countAtEnd = -1;
    bool badPayload = false;
    socket->On("tick", [&](SocketIoClient&, const SocketIoEvent& e) {
        ++received;
        badPayload |= e.args.size() != 1 || e.args[0] != R"({"p":"x"})";
    });
    socket->On("stream_end", [&](SocketIoClient&, const SocketIoEvent&) { countAtEnd = received; });
    ASSERT_TRUE(WaitConnects(1));

    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(socket->Emit("seq", {std::to_string(i)}));
    }
    sim.Stream(R"({"userId":"u1","event":"tick","count":10000,"payload":{"p":"x"}})");
    ASSERT_TRUE(loop.RunUntil([&] { return countAtEnd >= 0; }, 60.0));
    EXPECT_EQ(countAtEnd, kCount);
    EXPECT_FALSE(badPayload);

    std::vector<int> order;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // The whole log is parsed only once it can hold every message: parsing ten
            // thousand entries on every frame took most of the test's time under the sanitizers.
            const std::string log = sim.SocketLog();
            // Counting the quoted name is a cheap test run before parsing. The parsed events
            // decide the result, and their number must match exactly, so a duplicated message
            // makes the wait time out.
            std::size_t mentions = 0;
            for (auto at = log.find("\"seq\""); at != std::string::npos;
                 at = log.find("\"seq\"", at + 1)) {
                ++mentions;
            }
            if (mentions < static_cast<std::size_t>(kCount)) {
                return false;
            }
            order.clear();
            for (const auto& entry : OrderedJson::parse(log)) {
                if (entry.value("event", "") == "seq") {
                    order.push_back(entry["args"][0].get<int>());
                }
            }
            return order.size() == kCount;
        },
        30.0 * testsupport::TimeScale()))
        << order.size() << " of " << kCount << " reached the server";
    for (int i = 0; i < kCount; ++i) {
        // ASSERT stops at the first message out of place; a single lost position could otherwise
        // report thousands of failures.
        ASSERT_EQ(order[i], i);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SocketIoClientIntegrationTest, SeveralConnectionsAtOnce) {
    auto a = Make("a");
    auto b = Make("b");
    std::vector<std::string> got;
    a->On("message", [&](SocketIoClient&, const SocketIoEvent& e) {
        got.push_back("a" + std::string(e.args[0]));
    });
    b->On("message", [&](SocketIoClient&, const SocketIoEvent& e) {
        got.push_back("b" + std::string(e.args[0]));
    });
    ASSERT_TRUE(WaitConnects(2));
    sim.Push(R"({"userId":"b","args":[1]})");
    sim.Push(R"({"userId":"a","args":[2]})");
    ASSERT_TRUE(loop.RunUntil([&] { return got.size() == 2; }, 10.0));
    // The two connections are independent and their messages may arrive in either order, so the
    // list is sorted before it is compared.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"a2", "b1"}));
}

TEST_F(SocketIoClientIntegrationTest, AnUnreachableServerIsRetriedWithInternalErrors) {
    SocketIoOptions options;
    options.reconnectionAttempts = 2;
    auto socket = Make("u1", options, "ws://127.0.0.1:1/socket.io/");
    // Between attempts the client is not yet Closed; that state marks the end of the retries, so
    // the error list is complete when it is checked.
    ASSERT_TRUE(loop.RunUntil([&] { return socket->State() == SocketIoState::Closed; }, 10.0));
    ASSERT_EQ(errors.size(), 4u);  // the first attempt, two retries, then giving up
    EXPECT_EQ(errors[0].rfind("Internal: connect failed", 0), 0u) << errors[0];
    EXPECT_EQ(errors[3], "Internal: reconnect failed");
    EXPECT_EQ(connects, 0);
}

TEST_F(SocketIoClientIntegrationTest, WssVerifiesTheServer) {
    // The emulator speaks plain HTTP: the TLS handshake cannot succeed.
    SocketIoOptions options;
    // With reconnection off, one failed attempt is final, which is why the state can be expected
    // to be Closed below.
    options.reconnection = false;
    auto socket =
        Make("u1", options, "wss://127.0.0.1:" + std::to_string(sim.Port()) + "/socket.io/");
    ASSERT_TRUE(loop.RunUntil([&] { return !errors.empty(); }, 10.0));
    EXPECT_EQ(errors[0].rfind("Internal: TLS handshake failed", 0), 0u) << errors[0];
    EXPECT_EQ(socket->State(), SocketIoState::Closed);
}

// Shortens the emulator's heartbeat to 200 ms for both the interval and the time-out, so that a
// dead link is noticed within a test's run time.
class SocketIoHeartbeatIntegrationTest : public SocketIoClientIntegrationTest {
protected:
    SocketIoHeartbeatIntegrationTest()
        : SocketIoClientIntegrationTest({"--ping-interval", "200", "--ping-timeout", "200"}) {}
};

TEST_F(SocketIoHeartbeatIntegrationTest, AnswersPingsAndReconnectsWhenPingsStop) {
    // Declared before the socket, so the socket is destroyed first and the relay is still there
    // while it closes.
    FreezingRelay relay(sim.Port());
    auto socket = Make("u1", {}, "ws://127.0.0.1:" + std::to_string(relay.Port()) + "/socket.io/");
    ASSERT_TRUE(WaitConnects(1));
    // Several heartbeats pass: the server gets its pongs and keeps the connection.
    loop.RunFor(1.0);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(disconnects.empty());

    double lostAt = 0;
    // Registered in addition to the handler from Make(), which still fills disconnects.
    socket->On("disconnect", [&](SocketIoClient&, const SocketIoEvent&) { lostAt = clock.Now(); });
    const double frozenAt = clock.Now();
    relay.Freeze();
    ASSERT_TRUE(WaitConnects(2));
    EXPECT_EQ(disconnects, (std::vector<std::string>{R"("ping timeout")"}));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "Internal: ping timeout");
    // The last ping came at most one interval (0.2 s) before the freeze; the connection
    // counts as lost interval + time-out (0.4 s) after it.
    EXPECT_GT(lostAt - frozenAt, 0.19);
    // A freeze just before the next ping is due leaves 0.4 - 0.2 = 0.2 s, and one just after a
    // ping leaves 0.4 s. The lower bound allows 10 ms of slack, the upper one far more for a slow
    // machine.
    EXPECT_LT(lostAt - frozenAt, 1.0);
    EXPECT_EQ(relay.Accepted(), 2u);
}

}  // namespace
}  // namespace platform::net
