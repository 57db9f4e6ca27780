#pragma once
// ReadAheadStream: the TCP stream under a ws:// connection, read in large blocks.
//
// The WebSocket stream asks its next layer for at most a frame buffer's worth at a time
// (about 1.5 KB), so a stream of small messages costs one system call per dozen of them.
// This layer reads whatever the socket holds, up to kReadAhead bytes, in one call and serves
// the WebSocket's reads from memory until it is used up; only then does it read the socket
// again (at once while data is there, else when the socket wakes). Writes pass straight
// through. Internal to the network layer: included only by WebSocketPlain.cpp (Beast).

#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <cstddef>
#include <utility>

namespace platform::net::internal {

inline constexpr std::size_t kReadAhead = 64 * 1024;

template <class Next>
class ReadAheadStream : public boost::beast::buffered_read_stream<Next, boost::beast::flat_buffer> {
    using Base = boost::beast::buffered_read_stream<Next, boost::beast::flat_buffer>;

public:
    template <class... Args>
    explicit ReadAheadStream(Args&&... args) : Base(std::forward<Args>(args)...) {
        this->capacity(kReadAhead);
        // Each read asks for what the buffer has room for, so the room is made up front.
        this->buffer().reserve(kReadAhead);
    }
};

// The closing handshake's teardown is the next layer's.
template <class Next>
void teardown(boost::beast::role_type role, ReadAheadStream<Next>& stream,
              boost::beast::error_code& ec) {
    using boost::beast::websocket::teardown;
    teardown(role, stream.next_layer(), ec);
}

template <class Next, class TeardownHandler>
void async_teardown(boost::beast::role_type role, ReadAheadStream<Next>& stream,
                    TeardownHandler&& handler) {
    using boost::beast::websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<TeardownHandler>(handler));
}

}  // namespace platform::net::internal
