#pragma once
// ReadAheadStream: the TCP stream under a ws:// connection, read in large blocks.
//
// The WebSocket stream asks its next layer for at most a frame buffer's worth at a time
// (about 1.5 KB), so a stream of small messages costs one system call per dozen of them.
// This layer reads whatever the socket holds, up to kReadAhead bytes, in one call and serves
// the WebSocket's reads from memory until it is used up; only then does it read the socket
// again (at once while data is there, else when the socket wakes). A read served from memory
// completes through the executor of the read's own handler (the read completions' context),
// never through the sockets' context. Writes pass straight through. Internal to the network
// layer: included only by WebSocketPlain.cpp (Beast).

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/async_base.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <cstddef>
#include <utility>

namespace platform::net::internal {

inline constexpr std::size_t kReadAhead = 64 * 1024;

template <class Next>
class ReadAheadStream {
public:
    using next_layer_type = Next;
    using executor_type = typename Next::executor_type;

    template <class... Args>
    explicit ReadAheadStream(Args&&... args) : _next(std::forward<Args>(args)...) {
        _buffer.reserve(kReadAhead);
    }

    executor_type get_executor() noexcept { return _next.get_executor(); }
    Next& next_layer() noexcept { return _next; }
    const Next& next_layer() const noexcept { return _next; }

    template <class MutableBuffers, class ReadHandler>
    auto async_read_some(const MutableBuffers& buffers, ReadHandler&& handler) {
        return boost::asio::async_initiate<ReadHandler,
                                           void(boost::beast::error_code, std::size_t)>(
            [this](auto&& h, const MutableBuffers& b) {
                ReadOp<MutableBuffers, std::decay_t<decltype(h)>>(std::move(h), *this, b);
            },
            handler, buffers);
    }

    template <class ConstBuffers, class WriteHandler>
    auto async_write_some(const ConstBuffers& buffers, WriteHandler&& handler) {
        return _next.async_write_some(buffers, std::forward<WriteHandler>(handler));
    }

private:
    template <class MutableBuffers, class Handler>
    class ReadOp : public boost::beast::async_base<Handler, executor_type> {
    public:
        ReadOp(Handler&& handler, ReadAheadStream& stream, const MutableBuffers& buffers)
            : boost::beast::async_base<Handler, executor_type>(std::move(handler),
                                                               stream.get_executor()),
              _stream(stream),
              _buffers(buffers) {
            if (_stream._buffer.size() == 0) {
                _stream._next.async_read_some(_stream._buffer.prepare(kReadAhead),
                                              std::move(*this));
                return;
            }
            const std::size_t n = Take();
            // Not inside the caller's call: through the handler's own executor.
            boost::asio::post(this->get_executor(),
                              boost::beast::bind_front_handler(
                                  std::move(*this), boost::beast::error_code{}, n, true));
        }

        // Completion of the socket read.
        void operator()(boost::beast::error_code ec, std::size_t transferred) {
            _stream._buffer.commit(transferred);
            this->complete_now(ec, ec ? 0 : Take());
        }

        // Completion of a read served from memory.
        void operator()(boost::beast::error_code ec, std::size_t n, bool) {
            this->complete_now(ec, n);
        }

    private:
        std::size_t Take() {
            const std::size_t n = boost::asio::buffer_copy(_buffers, _stream._buffer.data());
            _stream._buffer.consume(n);
            return n;
        }

        ReadAheadStream& _stream;
        MutableBuffers _buffers;
    };

    Next _next;
    boost::beast::flat_buffer _buffer;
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
