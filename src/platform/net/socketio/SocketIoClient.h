#pragma once
// SocketIoClient: one Socket.IO connection (protocol 5 over Engine.IO 4), WebSocket only.
//
// Use it for a server that speaks Socket.IO: it keeps the connection alive (heartbeat,
// automatic reconnection with back-off), delivers the server's events by name and every
// binary event to a catch-all handler, and emits events with JSON arguments and binary
// attachments. Several clients may run at once; each has its own connection.
//
//   SocketIoOptions options;
//   options.query = {{"userId", "42"}};
//   SocketIoClient socket("ws://127.0.0.1:3000/socket.io/", options);   // connects at once
//   socket.On("connect", [](SocketIoClient& s, const SocketIoEvent&) {
//       s.Emit("command", {R"({"cmd":"info","data":""})"});
//   });
//   socket.On("message", [](SocketIoClient&, const SocketIoEvent& e) { use(e.args[0]); });
//   socket.OnAnyBinary([](SocketIoClient&, const SocketIoEvent& e) { use(e.attachments); });
//   socket.OnError([](SocketIoClient&, const SocketIoError& e) { log(e.kind, e.message); });
//
// JSON travels as text. Emit takes the text of each argument and sends it byte for byte (key
// order kept), after checking it is valid JSON. Handlers get the raw text of each received
// argument; every packet is validated first, and a malformed one is dropped with an error of
// kind Custom (and a warning line), never delivered half-read.
//
// Connecting: the URL's path is the Engine.IO path ("/" or none means "/socket.io/"); the
// client adds "EIO=4&transport=websocket", keeps the URL's own query and appends
// SocketIoOptions::query. After the server's open packet it joins the root namespace; the
// server's answer raises "connect" (again after every reconnection).
//
// Heartbeat: the server pings, the client answers. When nothing arrives for the server's ping
// interval plus ping time-out, the connection counts as lost.
//
// Reconnection: a lost connection (transport closed or broken, ping time-out, the server's
// disconnect packet) and a failed attempt are retried after a back-off delay: delay * 2^n,
// at most delayMax, spread by randomizationFactor using platform::engine::Random; after
// reconnectionAttempts failed attempts in a row the client gives up (state Closed, error
// Internal "reconnect failed"). Connections that end within stableAfter of their "connect"
// count on in the back-off, so a server that accepts and drops at once is retried ever more
// slowly; the reason a connection ended is logged once per reason until one lasts. A connect
// error from the server (its middleware refused the
// namespace) is final: error User, state Closed. "disconnect" is raised when an open
// connection is lost, with the reason as argument ("transport close", "transport error",
// "ping timeout", "io server disconnect").
//
// States: Initial (never opened), Opening (first attempt under way), Open (namespace joined),
// Paused (connection lost: waiting out the back-off delay), Reconnecting (a later attempt under
// way), Closed (closed by the owner, refused, or given up).
//
// Time: heartbeat, connect time-out and back-off run on the running Loop's clock, checked in
// the network poller each frame; a test on a ManualClock steps them exactly.
//
// Rules:
// - Main thread only; a running Loop is needed. Callbacks come from the loop's poll, never
//   from inside a call of this class.
// - Close and the destructor are safe from inside any of the client's own callbacks: the
//   connection is torn down in the background and nothing more is delivered (not even to the
//   other handlers of the same event). Close raises no "disconnect".
// - The views in SocketIoEvent are valid only during the handler call.
// - Emit before the connection is open queues the event (at most maxBufferedEmits, the oldest
//   dropped first); it goes out right after "connect". Emit on a closed client sends nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/EnumTraits.h"
#include "platform/net/ws/WebSocket.h"

namespace platform::net {

enum class SocketIoState { Initial, Opening, Open, Paused, Reconnecting, Closed };

// Values as the Engine.IO error codes, then the client's own.
enum class SocketIoErrorKind {
    UnknownTransport = 0,    // the server does not take the WebSocket transport
    UnknownSid = 1,          // the server does not know the session
    BadHandshakeMethod = 2,  // the server refused the handshake request's method
    BadRequest = 3,          // the server refused the handshake request
    Forbidden = 4,           // the server's access check refused the connection
    Internal = 5,            // the connection failed or was lost (network, TLS, time-outs)
    User = 6,                // the server refused the namespace (a connect error packet)
    Custom = 7,              // the server broke the protocol or refused in another way
};

std::string_view ToString(SocketIoErrorKind kind);
std::string_view ToString(SocketIoState state);

struct SocketIoError {
    SocketIoErrorKind kind = SocketIoErrorKind::Internal;
    std::string message;
    // For the failure of a connection attempt (refused, broken before the namespace was
    // joined, timed out): its number among the failed attempts in a row, from 1. 0 for every
    // other error.
    int failedAttempt = 0;
};

struct SocketIoOptions {
    // Extra query parameters of the handshake request, in this order (values are encoded).
    std::vector<std::pair<std::string, std::string>> query;
    // Open in the constructor; otherwise call Open.
    bool autoConnect = true;
    bool reconnection = true;
    // Failed attempts in a row before giving up; negative: never give up.
    int reconnectionAttempts = -1;
    double reconnectionDelay = 1.0;     // seconds
    double reconnectionDelayMax = 5.0;  // seconds
    double randomizationFactor = 0.5;   // 0 to 1
    // A connection that ends sooner than this after "connect" does not reset the back-off:
    // against a server that accepts and drops at once the delays keep growing.
    double stableAfter = 5.0;  // seconds
    // Seconds from the start of an attempt until "connect"; past it the attempt fails.
    double connectTimeout = 20.0;
    // JSON object text sent with the namespace join (the server's handshake auth); or empty.
    std::string auth;
    std::size_t maxBufferedEmits = 1000;
    // Headers, TLS trust and limits of the underlying WebSocket.
    WebSocketOptions webSocket;
};

// One received event, or a reserved event raised by the client ("connect", "disconnect").
struct SocketIoEvent {
    std::string_view name;
    // The packet's JSON array: the name, then the arguments (placeholders as sent).
    std::string_view data;
    // The raw JSON text of every argument after the name.
    std::span<const std::string_view> args;
    // Binary attachments, in the order of their placeholders' numbers.
    std::span<const std::string> attachments;
    bool binary = false;
};

namespace internal {
class SocketIoClientImpl;
}

class SocketIoClient {
public:
    using HandlerId = std::uint64_t;
    using EventHandler = std::function<void(SocketIoClient&, const SocketIoEvent&)>;
    using ErrorHandler = std::function<void(SocketIoClient&, const SocketIoError&)>;

    explicit SocketIoClient(std::string_view url, SocketIoOptions options = {});
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;
    ~SocketIoClient();

    // --- Connection
    // Starts connecting unless a connection is open or being made. After Close it opens anew.
    void Open();
    // Leaves the namespace and closes the connection; no reconnection follows.
    void Close();
    SocketIoState State() const;
    // The WebSocket URL the client connects to (query included).
    const std::string& Url() const;
    // The namespace session id of the open connection, or empty.
    const std::string& SessionId() const;

    // --- Receiving
    // Handlers of one event name (text or binary events; also "connect" and "disconnect").
    HandlerId On(std::string_view event, EventHandler handler);
    // Handlers of every binary event, whatever its name.
    HandlerId OnAnyBinary(EventHandler handler);
    HandlerId OnError(ErrorHandler handler);
    // Removes a handler; it is not called again, even for an event being delivered.
    void Off(HandlerId id);

    // --- Sending
    // Emits an event: each argument is JSON text; with attachments the packet is binary and
    // the arguments refer to them with SocketIoPlaceholder(n). False (nothing sent, a warning
    // line written) when an argument is not valid JSON, a placeholder refers to no
    // attachment, the name is reserved, or the client is closed.
    bool Emit(std::string_view event, const std::vector<std::string>& args = {},
              const std::vector<std::string>& attachments = {});

private:
    std::shared_ptr<internal::SocketIoClientImpl> _impl;
};

}  // namespace platform::net

template <>
struct platform::engine::EnumTraits<platform::net::SocketIoErrorKind> {
    using enum platform::net::SocketIoErrorKind;
    static constexpr std::array<EnumEntry<platform::net::SocketIoErrorKind>, 8> entries{{
        {UnknownTransport, "UnknownTransport"},
        {UnknownSid, "UnknownSid"},
        {BadHandshakeMethod, "BadHandshakeMethod"},
        {BadRequest, "BadRequest"},
        {Forbidden, "Forbidden"},
        {Internal, "Internal"},
        {User, "User"},
        {Custom, "Custom"},
    }};
};

template <>
struct platform::engine::EnumTraits<platform::net::SocketIoState> {
    using enum platform::net::SocketIoState;
    static constexpr std::array<EnumEntry<platform::net::SocketIoState>, 6> entries{{
        {Initial, "Initial"},
        {Opening, "Opening"},
        {Open, "Open"},
        {Paused, "Paused"},
        {Reconnecting, "Reconnecting"},
        {Closed, "Closed"},
    }};
};
