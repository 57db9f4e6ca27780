#pragma once
// The message channel under a SocketIoClient. The client uses a WebSocket; tests replace the
// factory with a scripted channel to drive the protocol on a ManualClock.
//
// Rules: main thread only. A transport reports through its events from the loop's poll (a
// scripted one from the test), never from inside Send or Close; after Close, or after
// onClose, it reports nothing more. Destroying it inside one of its events is allowed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/ws/WebSocket.h"

namespace platform::net::internal {

class SocketIoTransport {
public:
    struct Events {
        std::function<void()> onOpen;
        std::function<void(std::string_view data, bool binary)> onMessage;
        std::function<void(const WebSocketCloseInfo&)> onClose;
    };

    virtual ~SocketIoTransport() = default;
    virtual void Send(std::string_view data, bool binary) = 0;
    virtual void Close() = 0;
};

struct SocketIoTransportRequest {
    std::string url;  // the full WebSocket URL, query included
    WebSocketOptions options;
};

using SocketIoTransportFactory = std::function<std::unique_ptr<SocketIoTransport>(
    const SocketIoTransportRequest& request, SocketIoTransport::Events events)>;

// Replaces the factory of every client created afterwards; an empty factory restores the
// WebSocket transport. Returns the previous factory.
SocketIoTransportFactory SetSocketIoTransportFactory(SocketIoTransportFactory factory);

}  // namespace platform::net::internal
