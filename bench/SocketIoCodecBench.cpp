// Decode cost of the packets the client receives most: small JSON pushes and binary headers.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/net/socketio/SocketIoCodec.h"

namespace {

using namespace platform::net;

const std::string kPush =
    R"(2["message",{"s":"suite","target":"user","type":"wallet","payload":{"coins":1234567,)"
    R"("gems":42,"level":{"value":17,"progress":0.42},"name":"Caf\u00e9 \"royal\""}}])";
const std::string kBinaryHeader = R"(51-["competition",{"_placeholder":true,"num":0}])";

void DecodeAndSplit(benchmark::State& state, const std::string& text) {
    SocketIoPacket packet;
    SocketIoEventParts parts;
    std::string error;
    for (auto _ : state) {
        bool ok = DecodeSocketIoPacket(text, packet, error) &&
                  SplitSocketIoEvent(packet.data, parts, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(parts.args.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations());
}

void BM_DecodePush(benchmark::State& state) {
    DecodeAndSplit(state, kPush);
}
void BM_DecodeBinaryHeader(benchmark::State& state) {
    DecodeAndSplit(state, kBinaryHeader);
}

void BM_EncodeCommand(benchmark::State& state) {
    const std::vector<std::string> args{R"({"cmd":"bet","data":"free","id":"7f3a"})"};
    std::string frame;
    std::string error;
    for (auto _ : state) {
        bool ok = EncodeSocketIoEventFrame("command", args, 0, frame, error);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_DecodePush);
BENCHMARK(BM_DecodeBinaryHeader);
BENCHMARK(BM_EncodeCommand);

}  // namespace
