// The WebSocket client reading bursts: a loopback server writes many frames at once (or in
// small pieces), with frames that cross the client's read blocks and frames larger than them,
// and the client must hand every message on whole, in order, then see the server's close.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/ws/WebSocket.h"
#include "support/WebSocketFrames.h"

namespace platform::net {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

// Accepts one connection, writes the burst in pieces of chunk bytes (0: all at once), then
// ends the connection.
class BurstServer {
public:
    BurstServer(std::string burst, std::size_t chunk)
        : _acceptor(_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          _burst(std::move(burst)),
          _chunk(chunk) {
        _thread = std::thread([this] { Serve(); });
    }
    BurstServer(const BurstServer&) = delete;
    BurstServer& operator=(const BurstServer&) = delete;
    ~BurstServer() {
        boost::system::error_code ignored;
        _acceptor.close(ignored);
        _thread.join();
    }
    std::string Url() const {
        return "ws://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port()) + "/";
    }

private:
    void Serve() {
        tcp::socket socket(_io);
        boost::system::error_code ec;
        _acceptor.accept(socket, ec);
        if (ec) {
            return;
        }
        socket.set_option(tcp::no_delay(true), ec);
        websocket::stream<tcp::socket> ws(std::move(socket));
        ws.accept(ec);
        const std::size_t step = _chunk == 0 ? _burst.size() : _chunk;
        for (std::size_t at = 0; at < _burst.size() && !ec; at += step) {
            asio::write(ws.next_layer(),
                        asio::buffer(_burst.data() + at, std::min(step, _burst.size() - at)), ec);
        }
        // The client waits for the server to end the TCP connection after the close frames;
        // what it answers is drained until it closes too.
        ws.next_layer().shutdown(tcp::socket::shutdown_send, ec);
        char drain[4096];
        while (!ec) {
            ws.next_layer().read_some(asio::buffer(drain), ec);
        }
    }

    asio::io_context _io;
    tcp::acceptor _acceptor;
    std::string _burst;
    std::size_t _chunk;
    std::thread _thread;
};

struct Burst {
    std::string wire;
    std::vector<std::string> messages;  // as the client must report them ("bin:" for binary)
};

// Small frames until past several read blocks, so that frame boundaries fall at every offset
// of a block; a text message of 200 KB, a binary one, one in three fragments; the close.
Burst LargeBurst() {
    Burst burst;
    for (int i = 0; burst.wire.size() < 300 * 1024; ++i) {
        std::string text =
            "m" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x');
        testsupport::AppendServerFrame(burst.wire, 0x1, text);
        burst.messages.push_back(text);
    }
    std::string big(200 * 1024, 'b');
    for (std::size_t i = 0; i < big.size(); i += 1000) {
        big[i] = static_cast<char>('a' + (i / 1000) % 26);
    }
    testsupport::AppendServerFrame(burst.wire, 0x1, big);
    burst.messages.push_back(big);
    const std::string binary("\x00\x01\xff\x7f", 4);
    testsupport::AppendServerFrame(burst.wire, 0x2, binary);
    burst.messages.push_back("bin:" + binary);
    testsupport::AppendServerFrame(burst.wire, 0x1, "one ", false);
    testsupport::AppendServerFrame(burst.wire, 0x0, "two ", false);
    testsupport::AppendServerFrame(burst.wire, 0x0, "three");
    burst.messages.push_back("one two three");
    testsupport::AppendServerFrame(burst.wire, 0x8,
                                   std::string("\x0f\xa1", 2) + "done");  // code 4001
    return burst;
}

struct BurstCase {
    const char* name;
    std::size_t chunk;
};

class WebSocketBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(WebSocketBurstTest, DeliversEveryMessageWholeAndInOrderThenTheClose) {
    const Burst burst = LargeBurst();
    BurstServer server(burst.wire, GetParam().chunk);
    engine::SteadyClock clock;
    engine::Loop loop(clock);
    loop.SetTargetFrameRate(200);
    std::vector<std::string> messages;
    std::vector<WebSocketCloseInfo> closes;
    WebSocket::Handlers handlers;
    handlers.onMessage = [&](std::string_view data, bool binary) {
        messages.push_back((binary ? "bin:" : "") + std::string(data));
    };
    handlers.onClose = [&](const WebSocketCloseInfo& info) { closes.push_back(info); };
    WebSocket socket(std::move(handlers));
    ASSERT_TRUE(socket.Open(server.Url()));
    ASSERT_TRUE(loop.RunUntil([&] { return !closes.empty(); }, 60.0))
        << messages.size() << " of " << burst.messages.size();

    ASSERT_EQ(messages.size(), burst.messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        ASSERT_EQ(messages[i], burst.messages[i]) << "message " << i;
    }
    EXPECT_TRUE(closes[0].wasOpen);
    EXPECT_TRUE(closes[0].clean);
    EXPECT_EQ(closes[0].code, 4001);
    EXPECT_EQ(closes[0].reason, "done");
}

INSTANTIATE_TEST_SUITE_P(Writes, WebSocketBurstTest,
                         ::testing::Values(BurstCase{"AllAtOnce", 0},
                                           BurstCase{"InPiecesOf4093Bytes", 4093},
                                           BurstCase{"InPiecesOf7Bytes", 7}),
                         [](const auto& param) { return std::string(param.param.name); });

// What arrived together is handed on together: a buffered burst waits for no later frame,
// however low the frame rate (one frame per read block would take some fifty here).
TEST(WebSocketBurstPacing, ABurstTakesFewFrames) {
    const Burst burst = LargeBurst();
    BurstServer server(burst.wire, 0);
    engine::SteadyClock clock;
    engine::Loop loop(clock);
    loop.SetTargetFrameRate(4);
    int frames = 0;
    loop.AddPoller([&] { ++frames; });
    std::size_t received = 0;
    bool closed = false;
    WebSocket::Handlers handlers;
    handlers.onMessage = [&](std::string_view, bool) { ++received; };
    handlers.onClose = [&](const WebSocketCloseInfo&) { closed = true; };
    WebSocket socket(std::move(handlers));
    ASSERT_TRUE(socket.Open(server.Url()));
    ASSERT_TRUE(loop.RunUntil([&] { return closed; }, 120.0));
    EXPECT_EQ(received, burst.messages.size());
    EXPECT_LT(frames, 25);
}

}  // namespace
}  // namespace platform::net
