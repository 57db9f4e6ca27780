// Decode cost of the packets the client receives most: JSON pushes and binary headers.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/net/socketio/SocketIoCodec.h"

namespace {

using namespace platform::net;

const std::string kPush =
    R"(2["message",{"s":"suite","target":"user","type":"wallet","payload":{"coins":1234567,)"
    R"("gems":42,"level":{"value":17,"progress":0.42},"name":"Caf\u00e9 \"royal\""}}])";
// An inventory push of about 1 KB: a list of items of strings, numbers and flags.
const std::string kInventory = [] {
    std::string text = R"(2["message",{"s":"suite","target":"user","type":"inventory","payload":)"
                       R"({"items":[)";
    for (int i = 0; i < 9; ++i) {
        // For i = 3 this adds id item-1003, count 21 and value 3.25.
        text += std::string(i > 0 ? "," : "") + R"({"id":"item-)" + std::to_string(1000 + i) +
                R"(","name":"Golden chip \u00e9","count":)" + std::to_string(i * 7) +
                R"(,"value":)" + std::to_string(i) + R"(.25,"active":true})";
    }
    return text + "]}}]";
}();
// 5 marks a binary event and 1- announces one attachment; num 0 in the placeholder refers to it.
// Only this text header is measured, not the attachment.
const std::string kBinaryHeader = R"(51-["competition",{"_placeholder":true,"num":0}])";

// Shared body of the decode benchmarks. The packet and parts are declared outside the loop, so
// each iteration writes into the same objects. The split needs the decoded packet's data and is
// skipped when decoding fails.
void DecodeAndSplit(benchmark::State& state, const std::string& text) {
    SocketIoPacket packet;
    SocketIoEventParts parts;
    std::string error;
    for (auto _ : state) {
        bool ok = DecodeSocketIoPacket(text, packet, error) &&
                  SplitSocketIoEvent(packet.data, parts, error);
        // Keeps the compiler from dropping work whose result is otherwise unused.
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(parts.args.data());
    }
    // Counts input text, so packets of different sizes can be compared by bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations());
}

void BM_DecodePush(benchmark::State& state) {
    DecodeAndSplit(state, kPush);
}
void BM_DecodeInventory(benchmark::State& state) {
    DecodeAndSplit(state, kInventory);
}
void BM_DecodeBinaryHeader(benchmark::State& state) {
    DecodeAndSplit(state, kBinaryHeader);
}

void BM_EncodeCommand(benchmark::State& state) {
    // The argument is ready-made JSON text built before the loop, so its construction is not
    // timed.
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
BENCHMARK(BM_DecodeInventory);
BENCHMARK(BM_DecodeBinaryHeader);
BENCHMARK(BM_EncodeCommand);

}  // namespace
