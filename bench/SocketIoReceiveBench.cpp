// Receive throughput: the emulator streams small JSON events to our Socket.IO client and
// then, in the same run, to the npm socket.io-client in Node; both are measured the same way
// (the whole stream is queued at the server while the client does not read, then the time to
// drain it is taken) and the rates and their ratio are printed.
//
//   socketio_receive_bench [--count N]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/socketio/SocketIoClient.h"
#include "support/BackendSim.h"

namespace {

using namespace platform;

const char* const kPayload =
    R"({"s":"suite","target":"user","type":"wallet","payload":{"coins":1234567,"gems":42,)"
    R"("level":{"value":17,"progress":0.42}}})";

struct Result {
    long count = 0;
    double seconds = 0;
    double Rate() const { return seconds > 0 ? static_cast<double>(count) / seconds : 0; }
};

Result MeasureOurs(testsupport::BackendSim& sim, long count) {
    engine::SteadyClock clock;
    engine::Loop loop(clock);
    loop.SetTargetFrameRate(-1);
    net::SocketIoOptions options;
    options.query = {{"userId", "bench-cpp"}};
    net::SocketIoClient socket(sim.SocketUrl(), options);
    bool connected = false;
    long received = 0;
    double end = -1;
    socket.On("connect",
              [&](net::SocketIoClient&, const net::SocketIoEvent&) { connected = true; });
    socket.On("tick", [&](net::SocketIoClient&, const net::SocketIoEvent& e) {
        received += static_cast<long>(e.args.size());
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

Result MeasureNode(testsupport::BackendSim& sim, long count) {
    const std::string script = std::string(CASINO_SOURCE_DIR) + "/bench/node/receive.js";
    const std::string command = "node '" + script + "' '" + sim.BaseUrl() + "' " +
                                std::to_string(count) + " '" + kPayload + "'";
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
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0) {
            count = std::strtol(argv[i + 1], nullptr, 10);
        }
    }
    if (count < 1) {
        std::fprintf(stderr, "usage: socketio_receive_bench [--count N]\n");
        return 2;
    }
    try {
        testsupport::BackendSim sim;
        const Result ours = MeasureOurs(sim, count);
        const Result node = MeasureNode(sim, count);
        std::printf("events per run: %ld, payload %zu bytes\n", count, std::strlen(kPayload));
        std::printf("ours (C++ SocketIoClient):    %8ld events in %.3f s = %10.0f events/s\n",
                    ours.count, ours.seconds, ours.Rate());
        std::printf("npm socket.io-client (Node):  %8ld events in %.3f s = %10.0f events/s\n",
                    node.count, node.seconds, node.Rate());
        std::printf("ratio ours / node: %.2f\n", node.Rate() > 0 ? ours.Rate() / node.Rate() : 0);
        return ours.count == count && node.count == count ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "socketio_receive_bench: %s\n", e.what());
        return 1;
    }
}
