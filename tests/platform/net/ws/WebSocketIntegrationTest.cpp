// The WebSocket client against the emulator's Engine.IO endpoint and plain loopback listeners.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/ws/WebSocket.h"
#include "support/BackendSim.h"
#include "support/LoopbackPorts.h"

namespace platform::net {
namespace {

// Records what the socket's handlers report, so tests can run the loop until a condition holds and
// then compare. The handlers capture the fixture, and sockets are locals of the test bodies, so
// they are gone before the fixture's members are.
class WebSocketIntegrationTest : public ::testing::Test {
protected:
    WebSocketIntegrationTest() { loop.SetTargetFrameRate(200); }

    std::unique_ptr<WebSocket> Make() {
        WebSocket::Handlers handlers;
        handlers.onOpen = [this] { opened = true; };
        handlers.onMessage = [this](std::string_view data, bool binary) {
            messages.push_back((binary ? "bin:" : "") + std::string(data));
            // The message is stored before the hook runs, so a hook that destroys the socket still
            // leaves that message counted.
            if (onMessage) {
                onMessage();
            }
        };
        handlers.onClose = [this](const WebSocketCloseInfo& info) { closes.push_back(info); };
        return std::make_unique<WebSocket>(std::move(handlers));
    }

    std::string EngineUrl(const std::string& transport = "websocket") const {
        return "ws://127.0.0.1:" + std::to_string(sim.Port()) +
               "/socket.io/?EIO=4&transport=" + transport;
    }

    testsupport::BackendSim sim;
    // Must be declared before the loop, which is initialised from it; members are initialised in
    // declaration order.
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    bool opened = false;
    std::vector<std::string> messages;
    std::vector<WebSocketCloseInfo> closes;
    std::function<void()> onMessage;
};

TEST_F(WebSocketIntegrationTest, ExchangesTextMessagesAndClosesCleanly) {
    auto socket = Make();
    ASSERT_TRUE(socket->Open(EngineUrl()));
    EXPECT_EQ(socket->State(), WebSocketState::Connecting);
    EXPECT_TRUE(socket->SendText("40"));  // queued until open
    // Two messages are due: the Engine.IO open packet, which comes unasked, and the answer to
    // "40".
    ASSERT_TRUE(loop.RunUntil([&] { return messages.size() >= 2; }, 10.0));
    EXPECT_TRUE(opened);
    EXPECT_EQ(socket->State(), WebSocketState::Open);
    // rfind with position 0 is a prefix test; the session id that follows differs between runs.
    EXPECT_EQ(messages[0].rfind("0{\"sid\":", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1].rfind("40{\"sid\":", 0), 0u) << messages[1];

    socket->Close();
    // Closing an open socket takes time: the state is Closing at first and becomes Closed only
    // while the loop runs.
    EXPECT_EQ(socket->State(), WebSocketState::Closing);
    ASSERT_TRUE(loop.RunUntil([&] { return socket->State() == WebSocketState::Closed; }, 10.0));
    EXPECT_TRUE(closes.empty());  // the owner's own close reports nothing
}

TEST_F(WebSocketIntegrationTest, ReportsTheServersClose) {
    auto socket = Make();
    ASSERT_TRUE(socket->Open(EngineUrl() + "&userId=ws1"));
    socket->SendText("40");
    // Both messages must be in before the server is told to disconnect, so that the namespace has
    // been joined by then.
    ASSERT_TRUE(loop.RunUntil([&] { return messages.size() >= 2; }, 10.0));
    sim.Disconnect("ws1");  // the server leaves the namespace and ends the connection
    ASSERT_TRUE(loop.RunUntil([&] { return !closes.empty(); }, 10.0));
    EXPECT_TRUE(closes[0].wasOpen);
    EXPECT_TRUE(closes[0].clean);
    EXPECT_EQ(messages.back(), "41");
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    EXPECT_FALSE(socket->SendText("late"));
}

TEST_F(WebSocketIntegrationTest, FailedOpeningsReportWhy) {
    struct Case {
        std::string url;
        int httpStatus;
        std::string bodyPart;
        std::string reasonPart;
    };
    // Each Open succeeds and the failure arrives later through onClose. The status is 0 where no
    // HTTP answer was read; the wss row speaks TLS to a port that serves plain HTTP.
    const std::vector<Case> cases{
        {"ws://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/", 0, "",
         "connect failed"},
        {EngineUrl("bogus"), 400, "Transport unknown", "WebSocket handshake failed"},
        {"wss://127.0.0.1:" + std::to_string(sim.Port()) + "/socket.io/", 0, "",
         "TLS handshake failed"},
    };
    for (const auto& c : cases) {
        // The fixture is shared by the cases, so a leftover close would end the next wait at once.
        closes.clear();
        auto socket = Make();
        ASSERT_TRUE(socket->Open(c.url)) << c.url;
        ASSERT_TRUE(loop.RunUntil([&] { return !closes.empty(); }, 10.0)) << c.url;
        EXPECT_FALSE(closes[0].wasOpen);
        EXPECT_EQ(closes[0].httpStatus, c.httpStatus) << c.url;
        EXPECT_NE(closes[0].httpBody.find(c.bodyPart), std::string::npos) << closes[0].httpBody;
        EXPECT_NE(closes[0].reason.find(c.reasonPart), std::string::npos) << closes[0].reason;
        EXPECT_FALSE(opened);
        EXPECT_EQ(socket->State(), WebSocketState::Closed);
    }
}

TEST_F(WebSocketIntegrationTest, RefusesUnusableUrls) {
    // These fail inside Open itself, before any connection: ports 99999 and 0 are out of range,
    // and user info, an unclosed IPv6 bracket and a blank are refused.
    for (const char* url : {"", "ftp://h/", "ws://", "ws://h:99999/", "ws://h:0/", "ws://u@h/",
                            "ws://[::1/", "ws://h/a b"}) {
        auto socket = Make();
        EXPECT_FALSE(socket->Open(url)) << url;
    }
    WebSocketUrl parts;
    // The brackets are stripped from the host, the port falls back to 443 for wss, and the
    // fragment is left out of the target.
    ASSERT_TRUE(ParseWebSocketUrl("wss://[::1]/p?q=1#frag", parts));
    EXPECT_TRUE(parts.secure);
    EXPECT_EQ(parts.host, "::1");
    EXPECT_EQ(parts.port, "443");
    EXPECT_EQ(parts.target, "/p?q=1");
    // An http scheme is accepted too, and a query without a path gets "/" put in front.
    ASSERT_TRUE(ParseWebSocketUrl("http://h:81?x", parts));
    EXPECT_EQ(parts.port, "81");
    EXPECT_EQ(parts.target, "/?x");
}

TEST_F(WebSocketIntegrationTest, DestroyInsideOnMessageStopsDelivery) {
    auto socket = Make();
    // Destroys the socket while its own handler is still on the stack, so delivery must not touch
    // the object after the callback returns.
    onMessage = [&] { socket.reset(); };
    ASSERT_TRUE(socket->Open(EngineUrl()));
    socket->SendText("40");
    ASSERT_TRUE(loop.RunUntil([&] { return socket == nullptr; }, 10.0));
    // Leaves time for the answer to "40", which would show up as a second message.
    loop.RunFor(0.3);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(closes.empty());
}

TEST_F(WebSocketIntegrationTest, CloseWhileConnectingReportsNothing) {
    auto socket = Make();
    ASSERT_TRUE(socket->Open(EngineUrl()));
    socket->Close();
    // Unlike closing an open socket, this goes straight to Closed. The loop then runs on to catch
    // any late callback from the abandoned attempt.
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    loop.RunFor(0.3);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(closes.empty());
}

}  // namespace
}  // namespace platform::net
