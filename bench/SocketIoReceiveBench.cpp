// Receive throughput of our Socket.IO client and of the npm socket.io-client in Node, in two
// set-ups, each printed with both rates and their ratio:
//
// 1. Replay (the headline), once per payload size (10 B, 120 B, 1 KB, 100 KB): a local server
//    thread answers the handshakes and then writes the events, framed in advance, as fast as
//    the socket takes them; the time from "connect" to the last event is taken. This is the
//    clients' own receive cost. Beside it: our client with a handler that parses nothing, and
//    json::Value::Parse of the same arguments alone, so that what the parse costs shows.
// 2. Emulator (120 B payload): the backend emulator streams the events (POST /__sim/stream).
//    The whole stream is queued at the server while the client does not read, then the time
//    to drain it is taken. The emulator's own sending limits this number for both clients.
//
// Both do the same work per event: the npm client JSON-parses every argument before its
// handler, and our handler parses each argument into a json::Value as the main socket
// (BaseSocket) does before its handlers. Both are warm: each process receives one whole
// stream before the measured ones. Our client runs at the frame rate of the real client
// (60 frames a second), so what one frame's poll takes is what counts.
//
//   socketio_receive_bench [--count N] [--only emulator|replay] [--size 10|120|1k|100k]
//
// --count is the number of events of the small payloads; larger payloads send fewer events,
// about the same number of bytes in all.

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/socketio/SocketIoClient.h"
#include "support/BackendSim.h"
#include "support/SourcePaths.h"
#include "support/WebSocketFrames.h"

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

// A wallet push: the main socket's most common message, 120 bytes.
const std::string kWalletPush =
    R"({"s":"suite","target":"user","type":"wallet","payload":{"coins":1234567,"gems":42,)"
    R"("level":{"value":17,"progress":0.42}}})";

// An inventory push of at least size bytes: a list of items of strings, numbers and flags.
std::string InventoryPush(std::size_t size) {
    std::string text = R"({"s":"suite","target":"user","type":"inventory","payload":{"items":[)";
    for (int i = 0; text.size() + 2 < size; ++i) {
        if (i > 0) {
            text += ",";
        }
        text += R"({"id":"item-)" + std::to_string(1000 + i) +
                R"(","name":"Golden chip \u00e9","count":)" + std::to_string(i * 7 % 100) +
                R"(,"value":)" + std::to_string(i % 10) + R"(.25,"active":)" +
                (i % 3 == 0 ? "true" : "false") + "}";
    }
    return text + "]}}";
}

struct PayloadCase {
    const char* label;  // as the goal names it
    const char* key;    // --size
    std::string payload;
};

std::vector<PayloadCase> PayloadCases() {
    return {
        {"10 B", "10", R"({"n":1234})"},
        {"120 B", "120", kWalletPush},
        {"1 KB", "1k", InventoryPush(1000)},
        {"100 KB", "100k", InventoryPush(100000)},
    };
}

// Events per run: count for the small payloads, about the same bytes as 120 B events for the
// large ones (at least 300 events).
long EventsFor(const std::string& payload, long count) {
    const long bytes = count * static_cast<long>(kWalletPush.size());
    return std::clamp(bytes / static_cast<long>(payload.size()), std::min(count, 300L), count);
}

struct Result {
    long count = 0;
    double seconds = 0;
    double Rate() const { return seconds > 0 ? static_cast<double>(count) / seconds : 0; }
    double MicrosPerEvent() const { return count > 0 ? seconds * 1e6 / count : 0; }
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

// One connection at a time: WebSocket and Engine.IO handshakes, the namespace answer, then the
// whole stream, framed in advance (a block of events written again and again). Runs on its
// own thread and io context.
class ReplayServer {
public:
    ReplayServer(const std::string& payload, long count)
        : _acceptor(_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        std::string frame;
        testsupport::AppendServerFrame(frame, 0x1, R"(42["tick",)" + payload + "]");
        const long perBlock =
            std::min(count, std::max<long>(1, (1 << 20) / static_cast<long>(frame.size())));
        for (long i = 0; i < perBlock; ++i) {
            _block += frame;
        }
        _blocks = count / perBlock;
        for (long i = 0; i < count % perBlock; ++i) {
            _tail += frame;
        }
        testsupport::AppendServerFrame(
            _tail, 0x1, R"(42["stream_end",{"count":)" + std::to_string(count) + "}]");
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
            for (long i = 0; i < _blocks && !ec; ++i) {
                asio::write(ws.next_layer(), asio::buffer(_block), ec);
            }
            asio::write(ws.next_layer(), asio::buffer(_tail), ec);
            while (!ec) {  // until the client leaves
                buffer.clear();
                ws.read(buffer, ec);
            }
        }
    }

    asio::io_context _io;
    tcp::acceptor _acceptor;
    std::string _block;
    long _blocks = 0;
    std::string _tail;
    std::thread _thread;
    std::atomic<bool> _stop{false};
};

// From "connect" to the last event, against the replay server. Without parse the handler
// only counts the arguments: what the client itself costs.
Result MeasureOursReplay(const std::string& baseUrl, bool parse) {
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
        received += parse ? ParseArguments(e) : static_cast<long>(e.args.size());
    });
    socket.On("stream_end",
              [&](net::SocketIoClient&, const net::SocketIoEvent&) { end = clock.Now(); });
    if (!loop.RunUntil([&] { return end >= 0; }, 120.0)) {
        throw std::runtime_error("our client did not receive the replayed stream");
    }
    return {received, end - start};
}

// json::Value::Parse of count arguments alone, as ParseArguments does them.
Result MeasureParseAlone(const std::string& payload, long count) {
    const std::string_view args[1] = {payload};
    net::SocketIoEvent event;
    event.args = args;
    long parsed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
        parsed += ParseArguments(event);
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return {parsed, seconds.count()};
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
               R"(,"payload":)" + kWalletPush + "}");
    const double start = clock.Now();
    if (!loop.RunUntil([&] { return end >= 0; }, 120.0)) {
        throw std::runtime_error("our client did not receive the whole stream");
    }
    return {received, end - start};
}

// The emulator's stream needs the payload; the replay server's does not.
Result MeasureNode(const std::string& baseUrl, long count, bool replay) {
    const std::string script = std::string(CASINO_SOURCE_DIR) + "/bench/node/receive.js";
    const std::string command = "node '" + script + "' '" + baseUrl + "' " + std::to_string(count) +
                                (replay ? " --replay" : " '" + kWalletPush + "'");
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

void PrintRate(const char* who, const Result& result) {
    std::printf("  %-34s %8ld events in %.3f s = %10.0f events/s, %8.2f us each\n", who,
                result.count, result.seconds, result.Rate(), result.MicrosPerEvent());
}

double Ratio(const Result& ours, const Result& node) {
    return node.Rate() > 0 ? ours.Rate() / node.Rate() : 0;
}

// One payload size against the replay server: true when every run received every event.
bool RunReplay(const PayloadCase& size, long count) {
    const long events = EventsFor(size.payload, count);
    ReplayServer replay(size.payload, events);
    Result ours;
    Result bare;
    Result node;
    MeasureOursReplay(replay.BaseUrl(), true);
    for (int round = 0; round < kRounds; ++round) {
        Best(ours, [&] { return MeasureOursReplay(replay.BaseUrl(), true); });
        Best(bare, [&] { return MeasureOursReplay(replay.BaseUrl(), false); });
        Best(node, [&] { return MeasureNode(replay.BaseUrl(), events, true); });
    }
    Result parse;
    for (int round = 0; round < kRounds; ++round) {
        Best(parse, [&] { return MeasureParseAlone(size.payload, events); });
    }
    std::printf("replayed stream, %s payload (%zu bytes):\n", size.label, size.payload.size());
    PrintRate("ours (C++ SocketIoClient):", ours);
    PrintRate("ours, the handler parsing nothing:", bare);
    PrintRate("json::Value::Parse alone:", parse);
    PrintRate("npm socket.io-client (Node):", node);
    std::printf("  the parse is %.0f %% of our time per event\n",
                ours.seconds > 0 ? 100.0 * parse.MicrosPerEvent() / ours.MicrosPerEvent() : 0);
    const double goal = size.payload.size() <= kWalletPush.size() ? 3.0 : 2.0;
    std::printf(
        "ratio Socket.IO receive / npm, both parsing, replayed, %s payload: %.2f "
        "(goal: at least %.1f)\n",
        size.label, Ratio(ours, node), goal);
    return ours.count == events && bare.count == events && node.count == events;
}

}  // namespace

int main(int argc, char** argv) {
    long count = 100000;
    std::string only;
    std::string onlySize;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0) {
            count = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--only") == 0) {
            only = argv[i + 1];
        } else if (std::strcmp(argv[i], "--size") == 0) {
            onlySize = argv[i + 1];
        }
    }
    const auto sizes = PayloadCases();
    const bool knownSize =
        onlySize.empty() || std::any_of(sizes.begin(), sizes.end(),
                                        [&](const PayloadCase& c) { return onlySize == c.key; });
    if (count < 1 || !knownSize) {
        std::fprintf(stderr,
                     "usage: socketio_receive_bench [--count N] [--only emulator|replay] "
                     "[--size 10|120|1k|100k]\n");
        return 2;
    }
    try {
        std::printf(
            "%ld events per run of the small payloads (fewer of the large ones), our client at "
            "%d frames/s, best of %d rounds each after a warm-up\n",
            count, kClientFrameRate, kRounds);
        bool complete = true;
        if (only != "emulator") {
            for (const auto& size : sizes) {
                if (onlySize.empty() || onlySize == size.key) {
                    complete &= RunReplay(size, count);
                }
            }
        }
        if (only != "replay" && (onlySize.empty() || onlySize == "120")) {
            testsupport::BackendSim sim;
            Result ours;
            Result node;
            MeasureOurs(sim, count);
            for (int round = 0; round < kRounds; ++round) {
                Best(ours, [&] { return MeasureOurs(sim, count); });
                Best(node, [&] { return MeasureNode(sim.BaseUrl(), count, false); });
            }
            std::printf(
                "emulator stream, 120 B payload (limited by the emulator's sending, not by the "
                "clients):\n");
            PrintRate("ours (C++ SocketIoClient):", ours);
            PrintRate("npm socket.io-client (Node):", node);
            std::printf(
                "ratio Socket.IO receive, emulator stream (limited by the server): %.2f "
                "(no goal)\n",
                Ratio(ours, node));
            complete &= ours.count == count && node.count == count;
        }
        std::fflush(stdout);
        return complete ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "socketio_receive_bench: %s\n", e.what());
        return 1;
    }
}
