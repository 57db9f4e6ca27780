// Drives a SocketIoClient with frames from the input over a scripted transport, on a manual
// clock: handshakes, pings, events, binary packets and attachments in any order, with time
// passing and emits in between. The client must never crash or touch freed memory.
//
// Input: records of [op][length: 2 bytes][payload]. op & 3: 0 text frame, 1 binary frame,
// 2 run frames (payload length = frame count), 3 emit (payload as one argument).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/PlatformLog.h"
#include "platform/net/socketio/SocketIoClient.h"
#include "platform/net/socketio/SocketIoTransport.h"

using namespace platform;
using namespace platform::net;

namespace {

struct Channel {
    internal::SocketIoTransport::Events events;
    bool closed = false;
};

class ScriptedTransport final : public internal::SocketIoTransport {
public:
    explicit ScriptedTransport(std::shared_ptr<Channel> channel) : _channel(std::move(channel)) {}
    ~ScriptedTransport() override { _channel->closed = true; }
    void Send(std::string_view, bool) override {}
    void Close() override { _channel->closed = true; }

private:
    std::shared_ptr<Channel> _channel;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::PlatformLog::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    std::shared_ptr<Channel> channel;
    internal::SetSocketIoTransportFactory(
        [&](const internal::SocketIoTransportRequest&, internal::SocketIoTransport::Events events)
            -> std::unique_ptr<internal::SocketIoTransport> {
            channel = std::make_shared<Channel>();
            channel->events = std::move(events);
            return std::make_unique<ScriptedTransport>(channel);
        });
    // One loop per process: a loop per input cost more than the packets.
    static engine::ManualClock clock;
    static engine::Loop loop(clock);
    {
        auto client = std::make_unique<SocketIoClient>("ws://127.0.0.1:9/socket.io/");
        client->On("message", [](SocketIoClient& s, const SocketIoEvent& e) {
            if (!e.args.empty() && e.args[0] == "\"close\"") {
                s.Close();
            }
        });
        client->OnAnyBinary([&](SocketIoClient&, const SocketIoEvent& e) {
            if (e.attachments.size() == 2) {
                client.reset();  // destroyed from inside its own handler
            }
        });
        std::size_t at = 0;
        while (at + 3 <= size && client) {
            const std::uint8_t op = data[at] & 3;
            const std::size_t length = std::min<std::size_t>(
                size - at - 3, static_cast<std::size_t>(data[at + 1]) | (data[at + 2] << 8));
            const std::string_view payload(reinterpret_cast<const char*>(data + at + 3), length);
            at += 3 + length;
            if (op == 2) {
                // Up to ten seconds pass, in at most eight frames: the timers see the time,
                // not the number of frames.
                const auto frames = static_cast<int>(std::min<std::size_t>(length, 600));
                const int steps = std::min(frames, 8);
                for (int step = 0; step < steps; ++step) {
                    clock.Advance(frames / 60.0 / steps);
                    loop.RunFrame();
                }
            } else if (op == 3) {
                client->Emit("fuzz", {std::string(payload)});
            } else if (channel && !channel->closed) {
                auto onMessage = channel->events.onMessage;
                onMessage(payload, op == 1);
            }
        }
        client.reset();
        loop.RunFrames(2);
    }
    internal::SetSocketIoTransportFactory(nullptr);
    return 0;
}
