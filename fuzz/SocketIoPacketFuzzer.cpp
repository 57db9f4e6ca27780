// Feeds arbitrary bytes to every decoder of the Socket.IO codec. Besides crashes it checks
// that what decodes once decodes the same after encoding it again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/socketio/SocketIoCodec.h"

using namespace platform::net;

// Tries the same input separately as an Engine.IO packet, a Socket.IO packet, JSON text and a JSON
// string. Refusing the input is a normal result; the abort calls are kept for answers of the codec
// that contradict each other or break a rule.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;

    EngineIoPacket engine;
    // Only the data of an Open packet is read as a handshake. One that decodes must carry a sid
    // and ping times above zero.
    if (DecodeEngineIoPacket(text, engine, error) && engine.type == EngineIoPacketType::Open) {
        EngineIoHandshake handshake;
        if (DecodeEngineIoHandshake(engine.data, handshake, error) &&
            (handshake.sid.empty() || handshake.pingInterval <= 0 || handshake.pingTimeout <= 0)) {
            std::abort();
        }
    }

    SocketIoPacket packet;
    if (DecodeSocketIoPacket(text, packet, error)) {
        const std::string again = EncodeSocketIoPacket(packet);
        SocketIoPacket second;
        // Compares the decoded fields, not the two texts, so the encoder may spell a packet
        // differently from the input.
        if (!DecodeSocketIoPacket(again, second, error) || second.type != packet.type ||
            second.nsp != packet.nsp || second.id != packet.id ||
            second.attachments != packet.attachments || second.data != packet.data) {
            std::abort();
        }
        if (packet.type == SocketIoPacketType::Event ||
            packet.type == SocketIoPacketType::BinaryEvent) {
            SocketIoEventParts parts;
            if (!SplitSocketIoEvent(packet.data, parts, error)) {
                std::abort();  // a valid event always splits
            }
            std::vector<std::string> args(parts.args.begin(), parts.args.end());
            std::string frame;
            if (!EncodeSocketIoEventFrame(parts.name, args, packet.attachments, frame, error)) {
                std::abort();  // and re-encodes
            }
        }
    }

    JsonScanInfo info;
    const bool valid = ValidateJson(text, &error, &info);
    std::vector<std::string_view> elements;
    // Holds one way only: whatever splits must be valid JSON, but valid text such as {"a":1} is no
    // array and may be refused.
    if (SplitJsonArray(text, elements, &error) && !valid) {
        std::abort();
    }
    std::string decoded;
    if (DecodeJsonString(text, decoded)) {
        std::string quoted;
        AppendJsonString(quoted, decoded);
        std::string back;
        if (!DecodeJsonString(quoted, back) || back != decoded) {
            std::abort();
        }
    }
    // Runs even on text refused above; with an empty callback, only the walk itself is exercised.
    ForEachJsonMember(
        text, [](std::string_view, std::string_view) {}, &error);
    return 0;
}
