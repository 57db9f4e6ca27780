// ws:// connections.

#include "platform/net/ws/ReadAheadStream.h"
#include "platform/net/ws/WebSocketSessionImpl.h"

namespace platform::net::internal {
namespace {

// The WebSocket stream sits on the read-ahead layer, which sits on the TCP stream.
struct PlainTraits {
    using Stream = websocket::stream<ReadAheadStream<WsTcpStream>>;

    struct Holder {
        Stream stream{IoContext()};
        Stream& Get() { return stream; }
    };

    template <class Done>
    static void Secure(Holder&, const WebSocketUrl&, Done done) {
        // With no TLS to set up, done runs at once, inside the completion of the TCP connect, so
        // the WebSocket handshake starts without another trip through the context.
        done(beast::error_code{});
    }
};

}  // namespace

std::shared_ptr<WebSocketSession> MakePlainWebSocketSession(WebSocketHandlersPtr handlers,
                                                            const WebSocketOptions& options) {
    return std::make_shared<BasicWebSocketSession<PlainTraits>>(
        std::move(handlers), options, std::make_unique<PlainTraits::Holder>());
}

}  // namespace platform::net::internal
