#pragma once
// WebSocket: one client connection (ws:// or wss://), driven by the frame loop.
//
// Use it for a message channel to a server; the Socket.IO client sits on it. The I/O runs on
// the process's single io context, polled at the start of each frame on the main thread
// (see NetIo.h); nothing here starts a thread or takes a lock.
//
//   WebSocket::Handlers handlers;
//   handlers.onOpen = [] { ... };
//   handlers.onMessage = [](std::string_view data, bool binary) { ... };
//   handlers.onClose = [](const WebSocketCloseInfo& info) { ... };
//   WebSocket socket(std::move(handlers));
//   socket.Open("wss://example.test/chat?room=1");
//   socket.SendText("hello");            // queued until open, then sent in order
//
// wss:// verifies the server's certificate against the system's trust store (plus
// WebSocketOptions::caFile when set) and its host name, and sends the host name (SNI).
//
// Rules:
// - Main thread only. A running Loop is needed (its pollers drive the I/O).
// - Callbacks never run inside a call of this class: they come from the loop's poll.
// - onClose runs at most once per Open, after a failed open or when an open connection ends;
//   it does not run after the owner's own Close or destruction.
// - Close and the destructor may be called from inside any of the callbacks; the connection
//   then winds down in the background and nothing more is delivered.
// - The data of onMessage is valid only during the call.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

enum class WebSocketState { Idle, Connecting, Open, Closing, Closed };

struct WebSocketOptions {
    // Extra request headers of the opening handshake.
    std::vector<std::pair<std::string, std::string>> headers;
    // Seconds for connect, TLS and WebSocket handshakes (each), and for the closing handshake.
    double handshakeTimeout = 20.0;
    // Largest incoming message; a larger one fails the connection.
    std::size_t maxMessageSize = 16 * 1024 * 1024;
    // PEM file of extra trusted certificates for wss (a private CA); empty: system store only.
    std::string caFile;
};

struct WebSocketCloseInfo {
    bool wasOpen = false;  // false: the open itself failed
    bool clean = false;    // a close frame was exchanged
    int code = 0;          // close code from the peer, when clean
    std::string reason;    // close reason from the peer, or what went wrong
    int httpStatus = 0;    // the refused upgrade's HTTP status, when the server refused it
    std::string httpBody;  // and its body
};

// Parts of a ws/wss URL (http and https are taken as ws and wss).
struct WebSocketUrl {
    bool secure = false;
    std::string host;    // without brackets for IPv6
    std::string port;    // always set: the default port when the URL has none
    std::string target;  // path and query, at least "/"
};

// False when url is not an absolute ws, wss, http or https URL with a host.
bool ParseWebSocketUrl(std::string_view url, WebSocketUrl& out, std::string* error = nullptr);

namespace internal {
class WebSocketImpl;
}

class WebSocket {
public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(std::string_view data, bool binary)> onMessage;
        std::function<void(const WebSocketCloseInfo&)> onClose;
    };

    explicit WebSocket(Handlers handlers, WebSocketOptions options = {});
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    // Starts connecting. False (and nothing happens) when the URL is unusable, when no loop
    // runs, when wss trust cannot be set up (an unreadable caFile) or when this socket was
    // opened or closed before; one WebSocket makes one connection.
    bool Open(std::string_view url);

    // Queues a message; messages go out in call order once the connection is open. False
    // when the socket is closing or closed.
    bool SendText(std::string_view data);
    bool SendBinary(std::string_view data);

    // Sends what is queued, then the close frame (code 1000 unless given).
    void Close(int code = 1000, std::string_view reason = {});

    WebSocketState State() const;
    // Bytes queued but not yet written.
    std::size_t BufferedAmount() const;

private:
    std::shared_ptr<internal::WebSocketImpl> _impl;
};

}  // namespace platform::net
