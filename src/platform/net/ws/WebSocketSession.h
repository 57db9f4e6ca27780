#pragma once
// The connection behind a WebSocket, made when it opens: one kind for ws:// and one for
// wss://, each compiled in a source of its own (the Beast instantiations are the heaviest
// code of the layer, so the two build in parallel). Internal to the network layer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/ws/WebSocket.h"

namespace platform::net::internal {

class WebSocketSession {
public:
    struct Queued {
        std::string data;
        bool binary;
    };

    virtual ~WebSocketSession() = default;
    // Starts connecting to url; what was queued before goes out once open.
    virtual void Start(const WebSocketUrl& url, std::vector<Queued> queued) = 0;
    virtual bool Send(std::string_view data, bool binary) = 0;
    virtual void Close(int code, std::string_view reason) = 0;
    // The owner is gone: no more callbacks, close in the background.
    virtual void Detach() = 0;
    virtual WebSocketState State() const = 0;
    virtual std::size_t Buffered() const = 0;
};

using WebSocketHandlersPtr = std::shared_ptr<WebSocket::Handlers>;

std::shared_ptr<WebSocketSession> MakePlainWebSocketSession(WebSocketHandlersPtr handlers,
                                                            const WebSocketOptions& options);
// Null when the TLS set-up fails (an unreadable caFile).
std::shared_ptr<WebSocketSession> MakeTlsWebSocketSession(WebSocketHandlersPtr handlers,
                                                          const WebSocketOptions& options);

}  // namespace platform::net::internal
