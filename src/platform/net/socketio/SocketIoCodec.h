#pragma once
// SocketIoCodec: the wire format of Engine.IO 4 and Socket.IO 5 over WebSocket, and the small
// JSON scanner the client needs to read it.
//
// The client never builds a JSON object model: arguments travel as raw JSON text, so what a
// caller wrote goes out byte for byte (key order kept) and what the server sent is handed on
// as the text of each argument. The scanner validates the whole packet before anything is
// delivered; every decoder returns false with a short reason instead of throwing.
//
//   SocketIoPacket packet;
//   std::string error;
//   if (DecodeSocketIoPacket(R"(2["news",{"a":1}])", packet, error)) {
//       // packet.type == SocketIoPacketType::Event, packet.data == R"(["news",{"a":1}])"
//   }
//
// Rules: pure functions, any thread. Decoded views point into the text that was decoded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

// --- JSON

struct JsonScanLimits {
    int maxDepth = 128;
};

// What a scan found besides validity: the binary placeholders ({"_placeholder":true,
// "num":n}) in document order. A placeholder whose "num" is not a non-negative integer is
// recorded as -1.
struct JsonScanInfo {
    std::vector<std::int64_t> placeholders;
};

// True when text is exactly one JSON value (whitespace around it allowed).
bool ValidateJson(std::string_view text, std::string* error = nullptr, JsonScanInfo* info = nullptr,
                  JsonScanLimits limits = {});

// Splits a JSON array into the trimmed texts of its elements; false when text is not a
// valid JSON array.
bool SplitJsonArray(std::string_view text, std::vector<std::string_view>& elements,
                    std::string* error = nullptr, JsonScanInfo* info = nullptr,
                    JsonScanLimits limits = {});

// Decodes a JSON string literal (quotes included) to UTF-8; false when it is not one.
bool DecodeJsonString(std::string_view literal, std::string& out);

// Appends text as a JSON string literal.
void AppendJsonString(std::string& out, std::string_view text);

// Reads the members of a JSON object: calls visit(key, valueText) for each member in order.
// False when text is not a valid JSON object.
template <class Visit>
bool ForEachJsonMember(std::string_view text, Visit&& visit, std::string* error = nullptr);

// --- Engine.IO

enum class EngineIoPacketType : char {
    Open = '0',
    Close = '1',
    Ping = '2',
    Pong = '3',
    Message = '4',
    Upgrade = '5',
    Noop = '6',
};

struct EngineIoPacket {
    EngineIoPacketType type = EngineIoPacketType::Noop;
    std::string_view data;
};

// A text frame: one type character, then the payload.
bool DecodeEngineIoPacket(std::string_view frame, EngineIoPacket& out, std::string& error);

// The server's open packet. Times are milliseconds.
struct EngineIoHandshake {
    std::string sid;
    std::int64_t pingInterval = 25000;
    std::int64_t pingTimeout = 20000;
    std::int64_t maxPayload = 0;
};

// Decodes the open packet's JSON. Unusable ping times are an error (the caller then drops
// the connection): the heartbeat cannot be supervised without them.
bool DecodeEngineIoHandshake(std::string_view json, EngineIoHandshake& out, std::string& error);

// --- Socket.IO

enum class SocketIoPacketType {
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string_view nsp = "/";
    std::optional<std::uint64_t> id;
    std::size_t attachments = 0;
    std::string_view data;  // raw JSON; empty when the packet has none
};

// Largest attachment count accepted in a binary packet header.
inline constexpr std::size_t kMaxSocketIoAttachments = 1024;

// Decodes the payload of an Engine.IO message. Checks the header and that data, when
// present, is valid JSON of the form the packet type requires: an array starting with a
// string for events, an array for acks, an object for connect, an object or string for
// connect errors, nothing for disconnect. Placeholders of binary packets must refer to one of
// the packet's attachments. For events, eventElements (when given) receives the texts of the
// data array's elements, the name first, so that they need no second scan.
bool DecodeSocketIoPacket(std::string_view text, SocketIoPacket& out, std::string& error,
                          std::vector<std::string_view>* eventElements = nullptr);

// Encodes the header and data of a packet (the Engine.IO message prefix not included).
std::string EncodeSocketIoPacket(const SocketIoPacket& packet);

// An event packet's parts: the name and the raw text of every argument after it.
struct SocketIoEventParts {
    std::string name;
    std::vector<std::string_view> args;
};

// Splits the data of an event packet (already validated by DecodeSocketIoPacket).
bool SplitSocketIoEvent(std::string_view data, SocketIoEventParts& out, std::string& error);

// Builds the Engine.IO text frame of an event: "42" or "45<n>-", then the JSON array of the
// name and the arguments. Every argument must be a valid JSON value and every placeholder
// must refer to one of the attachments; false with a reason otherwise.
bool EncodeSocketIoEventFrame(std::string_view name, std::span<const std::string> args,
                              std::size_t attachments, std::string& frame, std::string& error);

// The placeholder text that stands for attachment num in the arguments of a binary emit.
std::string SocketIoPlaceholder(std::size_t num);

// --- Implementation of the template above

namespace internal {
struct JsonMemberSink {
    virtual void Member(std::string_view key, std::string_view value) = 0;

protected:
    ~JsonMemberSink() = default;
};
bool ScanJsonObjectMembers(std::string_view text, JsonMemberSink& sink, std::string* error);
}  // namespace internal

template <class Visit>
bool ForEachJsonMember(std::string_view text, Visit&& visit, std::string* error) {
    struct Sink final : internal::JsonMemberSink {
        explicit Sink(Visit& v) : visitor(v) {}
        void Member(std::string_view key, std::string_view value) override { visitor(key, value); }
        Visit& visitor;
    } sink{visit};
    return internal::ScanJsonObjectMembers(text, sink, error);
}

}  // namespace platform::net
