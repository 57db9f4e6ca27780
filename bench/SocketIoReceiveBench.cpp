// Receive throughput of our Socket.IO client and of the npm socket.io-client in Node, in two
// set-ups, each printed with both rates and their ratio:
//
// 1. Replay (the headline): a local server thread answers the handshakes and then writes the
//    events, framed in advance, as fast as the socket takes them; the time from "connect" to
//    the last event is taken. This is the clients' own receive cost.
// 2. Emulator: the backend emulator streams the events (POST /__sim/stream). The whole stream
//    is queued at the server while the client does not read, then the time to drain it is
//    taken. The emulator's own sending limits this number for both clients.
//
// Both do the same work per event: the npm client JSON-parses every argument before its
// handler, and our handler parses each argument into a json::Value as the main socket
// (BaseSocket) does before its handlers. Both are warm: each process receives one whole
// stream before the measured ones. Our client runs at the frame rate of the real client
// (60 frames a second), so what one frame's poll takes is what counts.
//
//   socketio_receive_bench [--count N] [--only emulator|replay]

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>

#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/socketio/SocketIoClient.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"

namespace {

using namespace platform;
namespace json = foundation::json;

// The real client's frame rate (App's target frame rate).
constexpr int kClientFrameRate = 60;

// What the main socket does with an event's arguments before any handler sees them.
long ParseArguments(const net::SocketIoEvent& e) {
    std::vector<json::Value> args;
    args.reserve(e.args.size());
    for (auto arg : e.args) {
        args.push_back(json::Value::Parse(arg));
    }
    return static_cast<long>(args.size());
}

const char* const kPayload =
    R"({"s":"suite","target":"user","type":"wallet","payload":{"coins":1234567,"gems":42,)"
    R"("level":{"value":17,"progress":0.42}}})";

struct Result {
    long count = 0;
    double seconds = 0;
    double Rate() const { return seconds > 0 ? static_cast<double>(count) / seconds : 0; }
};

// Each client runs kRounds measured times, alternating with the other, after one warm-up
// stream each; its best round counts.
constexpr int kRounds = 3;

template <class Measure>
void Best(Result& best, Measure&& measure) {
    Result round = measure();
    if (best.seconds == 0 || (round.count >= best.count && round.seconds < best.seconds)) {
        best = round;
    }
}

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

// An unmasked server text frame.
void AppendTextFrame(std::string& out, const std::string& payload) {
    out.push_back('\x81');
    const std::size_t n = payload.size();
    if (n < 126) {
        out.push_back(static_cast<char>(n));
    } else if (n < 65536) {
        out.push_back(static_cast<char>(126));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(n & 0xFF));
    } else {
        out.push_back(static_cast<char>(127));
        for (int shift = 56; shift >= 0; shift -= 8) {
            out.push_back(static_cast<char>((n >> shift) & 0xFF));
        }
    }
    out += payload;
}

// One connection at a time: WebSocket and Engine.IO handshakes, the namespace answer, then the
// whole stream, framed in advance, in one write. Runs on its own thread and io context.
class ReplayServer {
public:
    explicit ReplayServer(long count)
        : _acceptor(_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        const std::string event = std::string(R"(42["tick",)") + kPayload + "]";
        for (long i = 0; i < count; ++i) {
            AppendTextFrame(_stream, event);
        }
        AppendTextFrame(_stream, R"(42["stream_end",{"count":)" + std::to_string(count) + "}]");
        _thread = std::thread([this] { Serve(); });
    }
    ReplayServer(const ReplayServer&) = delete;
    ReplayServer& operator=(const ReplayServer&) = delete;
    ~ReplayServer() {
        _stop = true;
        boost::system::error_code ignored;
        tcp::socket wake(_io);
        wake.connect(_acceptor.local_endpoint(), ignored);
        _thread.join();
    }
    std::string BaseUrl() const {
        return "http://127.0.0.1:" + std::to_string(_acceptor.local_endpoint().port());
    }

private:
    void Serve() {
        while (!_stop) {
            tcp::socket socket(_io);
            boost::system::error_code ec;
            _acceptor.accept(socket, ec);
            if (ec || _stop) {
                return;
            }
            websocket::stream<tcp::socket> ws(std::move(socket));
            ws.accept(ec);
            if (ec) {
                continue;
            }
            ws.text(true);
            const std::string open =
                R"(0{"sid":"replay","upgrades":[],"pingInterval":60000,"pingTimeout":60000})";
            ws.write(asio::buffer(open), ec);
            boost::beast::flat_buffer buffer;
            ws.read(buffer, ec);  // the namespace join
            const std::string joined = R"(40{"sid":"replay-nsp"})";
            ws.write(asio::buffer(joined), ec);
            asio::write(ws.next_layer(), asio::buffer(_stream), ec);
            while (!ec) {  // until the client leaves
                buffer.clear();
                ws.read(buffer, ec);
            }
        }
    }

    asio::io_context _io;
    tcp::acceptor _acceptor;
    std::string _stream;
    std::thread _thread;
    std::atomic<bool> _stop{false};
};

// From "connect" to the last event, against the replay server.
Result MeasureOursReplay(const std::string& baseUrl) {
    engine::SteadyClock clock;
    engine::Loop loop(clock);
    loop.SetTargetFrameRate(kClientFrameRate);
    net::SocketIoClient socket(baseUrl + "/socket.io/");
    long received = 0;
    double start = -1;
    double end = -1;
    socket.On("connect",
              [&](net::SocketIoClient&, const net::SocketIoEvent&) { start = clock.Now(); });
    socket.On("tick", [&](net::SocketIoClient&, const net::SocketIoEvent& e) {
        received += ParseArguments(e);
    });
    socket.On("stream_end",
              [&](net::SocketIoClient&, const net::SocketIoEvent&) { end = clock.Now(); });
    if (!loop.RunUntil([&] { return end >= 0; }, 120.0)) {
        throw std::runtime_error("our client did not receive the replayed stream");
    }
    return {received, end - start};
}

Result MeasureOurs(testsupport::BackendSim& sim, long count) {
    engine::SteadyClock clock;
    engine::Loop loop(clock);
    loop.SetTargetFrameRate(kClientFrameRate);
    net::SocketIoOptions options;
    options.query = {{"userId", "bench-cpp"}};
    net::SocketIoClient socket(sim.SocketUrl(), options);
    bool connected = false;
    long received = 0;
    double end = -1;
    socket.On("connect",
              [&](net::SocketIoClient&, const net::SocketIoEvent&) { connected = true; });
    socket.On("tick", [&](net::SocketIoClient&, const net::SocketIoEvent& e) {
        received += ParseArguments(e);
    });
    socket.On("stream_end",
              [&](net::SocketIoClient&, const net::SocketIoEvent&) { end = clock.Now(); });
    if (!loop.RunUntil([&] { return connected; }, 10.0)) {
        throw std::runtime_error("our client did not connect");
    }
    // Blocking: the loop does not run, so the client reads nothing meanwhile.
    sim.Stream(R"({"userId":"bench-cpp","event":"tick","count":)" + std::to_string(count) +
               R"(,"payload":)" + kPayload + "}");
    const double start = clock.Now();
    if (!loop.RunUntil([&] { return end >= 0; }, 120.0)) {
        throw std::runtime_error("our client did not receive the whole stream");
    }
    return {received, end - start};
}

Result MeasureNode(const std::string& baseUrl, long count, bool replay) {
    const std::string script = std::string(CASINO_SOURCE_DIR) + "/bench/node/receive.js";
    const std::string command = "node '" + script + "' '" + baseUrl + "' " + std::to_string(count) +
                                " '" + kPayload + "'" + (replay ? " --replay" : "");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start node");
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) {
        output += buffer;
    }
    if (pclose(pipe) != 0) {
        throw std::runtime_error("the node client failed (run scripts/setup for bench/node): " +
                                 output);
    }
    auto result = nlohmann::json::parse(output);
    return {result["count"].get<long>(), result["seconds"].get<double>()};
}

}  // namespace

int main(int argc, char** argv) {
    long count = 100000;
    std::string only;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0) {
            count = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        }
    }
    if (count < 1) {
        std::fprintf(stderr,
                     "usage: socketio_receive_bench [--count N] [--only emulator|replay]\n");
        return 2;
    }
    try {
        auto report = [&](const char* title, const Result& ours, const Result& node) {
            std::printf("%s\n", title);
            std::printf("  ours (C++ SocketIoClient):    %8ld events in %.3f s = %10.0f events/s\n",
                        ours.count, ours.seconds, ours.Rate());
            std::printf("  npm socket.io-client (Node):  %8ld events in %.3f s = %10.0f events/s\n",
                        node.count, node.seconds, node.Rate());
            std::printf("  ratio ours / node: %.2f\n",
                        node.Rate() > 0 ? ours.Rate() / node.Rate() : 0);
            return ours.count == count && node.count == count;
        };
        std::printf(
            "%ld events per run, payload %zu bytes, our client at %d frames/s, "
            "best of %d rounds each after a warm-up\n",
            count, std::strlen(kPayload), kClientFrameRate, kRounds);
        bool complete = true;
        if (only != "emulator") {
            ReplayServer replay(count);
            Result ours;
            Result node;
            MeasureOursReplay(replay.BaseUrl());
            for (int round = 0; round < kRounds; ++round) {
                Best(ours, [&] { return MeasureOursReplay(replay.BaseUrl()); });
                Best(node, [&] { return MeasureNode(replay.BaseUrl(), count, true); });
            }
            complete &=
                report("replayed stream (the clients' receive cost, the headline):", ours, node);
            std::printf(
                "ratio Socket.IO receive, ours / npm with parsing, replayed stream: %.2f "
                "(goal: at least 3.0)\n",
                node.Rate() > 0 ? ours.Rate() / node.Rate() : 0);
        }
        if (only != "replay") {
            testsupport::BackendSim sim;
            Result ours;
            Result node;
            MeasureOurs(sim, count);
            for (int round = 0; round < kRounds; ++round) {
                Best(ours, [&] { return MeasureOurs(sim, count); });
                Best(node, [&] { return MeasureNode(sim.BaseUrl(), count, false); });
            }
            complete &= report(
                "emulator stream (limited by the emulator's sending, not by the clients):", ours,
                node);
            std::printf(
                "ratio Socket.IO receive, emulator stream (limited by the server): %.2f "
                "(no goal)\n",
                node.Rate() > 0 ? ours.Rate() / node.Rate() : 0);
        }
        std::fflush(stdout);
        return complete ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "socketio_receive_bench: %s\n", e.what());
        return 1;
    }
}
