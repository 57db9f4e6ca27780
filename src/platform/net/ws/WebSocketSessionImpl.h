/*
 * Runs one connection from name lookup to closed socket as a chain of asynchronous steps, each
 * started by the completion of the one before. The state moves from Idle to Connecting, Open,
 * Closing and Closed, and may skip steps on failure; completions check it first, because a close
 * can come between any two steps. Once open, one read and at most one write are pending at a time,
 * and the write is the front of the queue. A separate flag ends the callbacks, so an owner's close
 * silences the connection while its socket still winds down.
 */
#pragma once
// The connection logic shared by ws:// and wss://, as a template over the transport's
// traits. Included only by WebSocketPlain.cpp and WebSocketTls.cpp (it pulls in Beast).
//
// Traits provide:
//   using Stream;                       the websocket stream type
//   struct Holder { Stream& Get(); };   owns the stream (and the TLS context)
//   static void Secure(Holder&, const WebSocketUrl&, Done done);   after TCP connect:
//       the TLS handshake, or nothing; calls done(error_code)
//
// Lifetime: every pending operation holds the session (shared_ptr), so the owner may go at
// any time, inside a callback too; completions after that find the session closed and end.

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>

#include "platform/net/ws/NetIo.h"
#include "platform/net/ws/WebSocketSession.h"

namespace platform::net::internal {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// The io context's own executor type, not the type-erased default: every completion of every
// message goes through it.
using WsTcpStream = beast::basic_stream<tcp, asio::io_context::executor_type>;

template <class Traits>
class BasicWebSocketSession final
    : public WebSocketSession,
      public LoopEndListener,
      public std::enable_shared_from_this<BasicWebSocketSession<Traits>> {
public:
    using Holder = typename Traits::Holder;

    BasicWebSocketSession(WebSocketHandlersPtr handlers, const WebSocketOptions& options,
                          std::unique_ptr<Holder> holder)
        : _handlers(std::move(handlers)),
          _options(options),
          _resolver(IoContext()),
          _holder(std::move(holder)) {}

    void Start(const WebSocketUrl& url, std::vector<Queued> queued) override;
    bool Send(std::string_view data, bool binary) override;
    void Close(int code, std::string_view reason) override;
    // Handlers go first, so nothing can reach the owner while Close sends what is queued and runs
    // the closing handshake.
    void Detach() override {
        _handlers.reset();
        Close(1000, {});
    }
    WebSocketState State() const override { return _state; }
    std::size_t Buffered() const override { return _buffered; }

    // Setting _finished first means the owner gets no onClose here. The pending operations then
    // abort, and their handlers release the session.
    void OnLoopEnd() override {
        if (_state != WebSocketState::Closed) {
            _finished = true;
            Shutdown();
        }
    }

private:
    // Zero, a negative number and NaN all fail the comparison and fall back to 20 seconds; 0.5
    // gives half a second.
    std::chrono::steady_clock::duration HandshakeTimeout() const {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(_options.handshakeTimeout > 0 ? _options.handshakeTimeout
                                                                        : 20.0));
    }

    typename Traits::Stream& Ws() { return _holder->Get(); }
    bool Connecting() const { return _state == WebSocketState::Connecting; }
    void Connect(std::vector<tcp::endpoint> endpoints);
    void UpgradeHandshake();
    void OnOpened();
    void StartRead();
    void OnRead(const beast::error_code& ec);
    void StartWrite();
    void OnWritten(const beast::error_code& ec);
    void StartClose();
    void Shutdown();
    void Finish(WebSocketCloseInfo info);
    void FailOpen(const char* stage, const beast::error_code& ec);

    WebSocketHandlersPtr _handlers;
    WebSocketOptions _options;
    WebSocketState _state = WebSocketState::Idle;
    bool _finished = false;  // onClose delivered, or the owner closed: no more callbacks
    WebSocketUrl _url;
    tcp::resolver _resolver;
    std::unique_ptr<Holder> _holder;
    // Must be a member: the handshake fills it after UpgradeHandshake has returned.
    websocket::response_type _upgradeResponse;
    beast::flat_buffer _readBuffer;
    std::deque<Queued> _queue;  // a deque: the front stays put while later ones queue
    // Sum of the sizes in _queue, with the message being written counted in full until its write
    // completes.
    std::size_t _buffered = 0;
    // While true, the front of _queue belongs to the write in flight and must not be moved or
    // erased.
    bool _writing = false;
    bool _closeRequested = false;
    websocket::close_reason _closeReason;
};

// The session must already be owned by a shared_ptr, or weak_from_this would register an empty
// listener and shared_from_this would throw.
template <class Traits>
void BasicWebSocketSession<Traits>::Start(const WebSocketUrl& url, std::vector<Queued> queued) {
    _url = url;
    for (auto& message : queued) {
        _buffered += message.data.size();
        _queue.push_back(std::move(message));
    }
    AddLoopEndListener(this->weak_from_this());
    _state = WebSocketState::Connecting;

    beast::error_code ec;
    auto address = asio::ip::make_address(_url.host, ec);
    if (!ec) {
        // ParseWebSocketUrl let through only digits from 1 to 65535, so stoi does not throw and
        // the cast loses nothing.
        tcp::endpoint endpoint(address, static_cast<unsigned short>(std::stoi(_url.port)));
        // Posted, so that even this path reports only from the poll.
        PostToNet([self = this->shared_from_this(), endpoint] {
            if (self->Connecting()) {
                self->Connect({endpoint});
            }
        });
        return;
    }
    _resolver.async_resolve(
        _url.host, _url.port,
        [self = this->shared_from_this()](const beast::error_code& error,
                                          const tcp::resolver::results_type& results) {
            // Checked before the error: a lookup cancelled by Close also ends here, and must not
            // be reported as a failure.
            if (!self->Connecting()) {
                return;
            }
            if (error) {
                self->FailOpen("resolve", error);
                return;
            }
            self->Connect(std::vector<tcp::endpoint>(results.begin(), results.end()));
        });
}

template <class Traits>
void BasicWebSocketSession<Traits>::Connect(std::vector<tcp::endpoint> endpoints) {
    // The completion handler shares the list, which keeps it alive while the endpoints are tried
    // in turn.
    auto endpointList = std::make_shared<std::vector<tcp::endpoint>>(std::move(endpoints));
    auto& tcpStream = beast::get_lowest_layer(Ws());
    // One deadline for the whole list, not one for each address.
    tcpStream.expires_after(HandshakeTimeout());
    tcpStream.async_connect(*endpointList, [self = this->shared_from_this(), endpointList](
                                               const beast::error_code& ec, const tcp::endpoint&) {
        if (!self->Connecting()) {
            return;
        }
        if (ec) {
            self->FailOpen("connect", ec);
            return;
        }
        // The callback may run inside this call or much later, so it checks the state again before
        // going on.
        Traits::Secure(*self->_holder, self->_url, [self](const beast::error_code& error) {
            if (!self->Connecting()) {
                return;
            }
            if (error) {
                self->FailOpen("TLS handshake", error);
                return;
            }
            self->UpgradeHandshake();
        });
    });
}

template <class Traits>
void BasicWebSocketSession<Traits>::UpgradeHandshake() {
    // The Host header puts brackets around an IPv6 address and names the port only when it is not
    // the scheme's default: "::1" with port 8080 becomes "[::1]:8080", while a wss host on 443
    // stands alone.
    std::string hostHeader =
        _url.host.find(':') != std::string::npos ? "[" + _url.host + "]" : _url.host;
    if (_url.port != (_url.secure ? "443" : "80")) {
        hostHeader += ":" + _url.port;
    }
    // A fresh response object reads 200, so without this a timeout would look like an answer from
    // the server.
    _upgradeResponse.result(http::status::unknown);  // stays 0 unless an answer arrives
    auto& ws = Ws();
    beast::get_lowest_layer(ws).expires_never();  // the websocket stream times itself now
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = HandshakeTimeout();
    // No idle limit: a quiet connection stays open. The handshake timeout above also bounds the
    // closing handshake.
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws.set_option(timeouts);
    // The headers are copied into the decorator, which the stream keeps. set replaces a field, so
    // a caller's own User-Agent wins over the default, and of two entries with one name the last
    // one stays.
    ws.set_option(websocket::stream_base::decorator(
        [headers = _options.headers](websocket::request_type& request) {
            request.set(http::field::user_agent, "casino-client");
            for (const auto& [name, value] : headers) {
                request.set(name, value);
            }
        }));
    ws.read_message_max(_options.maxMessageSize);
    ws.auto_fragment(false);
    ws.async_handshake(_upgradeResponse, hostHeader, _url.target,
                       [self = this->shared_from_this()](const beast::error_code& ec) {
                           if (!self->Connecting()) {
                               return;
                           }
                           if (ec) {
                               self->FailOpen("WebSocket handshake", ec);
                               return;
                           }
                           self->OnOpened();
                       });
}

template <class Traits>
void BasicWebSocketSession<Traits>::OnOpened() {
    // Set before the callback, so that a Send from inside onOpen is accepted and starts writing at
    // once.
    _state = WebSocketState::Open;
    _upgradeResponse = {};
    // The local copy keeps the functions alive if the callback destroys the WebSocket, which
    // resets _handlers.
    if (auto handlers = _handlers; handlers && handlers->onOpen) {
        handlers->onOpen();
    }
    if (_state != WebSocketState::Open) {
        return;  // closed from inside onOpen
    }
    StartRead();
    // A Send inside onOpen may have started the write already, and the stream allows only one at a
    // time.
    if (!_writing && !_queue.empty()) {
        StartWrite();
    }
}

template <class Traits>
void BasicWebSocketSession<Traits>::StartRead() {
    Ws().async_read(_readBuffer, asio::bind_executor(ReadCompletions().get_executor(),
                                                     [self = this->shared_from_this()](
                                                         const beast::error_code& ec, std::size_t) {
                                                         self->OnRead(ec);
                                                     }));
}

template <class Traits>
void BasicWebSocketSession<Traits>::OnRead(const beast::error_code& ec) {
    // Once the owner has closed, a message or error that still arrives is dropped, and no new read
    // starts; async_close reads for the peer's close frame itself.
    if (_state != WebSocketState::Open) {
        return;
    }
    if (ec) {
        WebSocketCloseInfo info;
        info.wasOpen = true;
        // This error means that the closing handshake took place; any other one is a broken
        // connection, told by its message.
        if (ec == websocket::error::closed) {
            info.clean = true;
            info.code = Ws().reason().code;
            info.reason = std::string(Ws().reason().reason.c_str());
        } else {
            info.reason = ec.message();
        }
        // Shutdown before Finish, so that onClose already finds the state Closed.
        Shutdown();
        Finish(std::move(info));
        return;
    }
    const bool binary = Ws().got_binary();
    auto bytes = _readBuffer.cdata();
    std::string_view data(static_cast<const char*>(bytes.data()), bytes.size());
    if (auto handlers = _handlers; handlers && handlers->onMessage) {
        handlers->onMessage(data, binary);
    }
    // Only after the callback, because data points into this buffer. It must be empty before the
    // next read, which appends: otherwise the next message would arrive with this one in front.
    _readBuffer.consume(_readBuffer.size());
    // The callback may have closed the connection.
    if (_state == WebSocketState::Open) {
        StartRead();
    }
}

template <class Traits>
bool BasicWebSocketSession<Traits>::Send(std::string_view data, bool binary) {
    if (_state != WebSocketState::Connecting && _state != WebSocketState::Open) {
        return false;
    }
    _queue.push_back({std::string(data), binary});
    _buffered += data.size();
    // If a write is in flight, OnWritten picks this message up when its turn comes.
    if (_state == WebSocketState::Open && !_writing) {
        StartWrite();
    }
    return true;
}

// Needs a non-empty queue and no write in flight. The buffer refers to the front message itself,
// not a copy.
template <class Traits>
void BasicWebSocketSession<Traits>::StartWrite() {
    _writing = true;
    const Queued& front = _queue.front();
    // The stream keeps this setting between writes, so it is set again for each message.
    Ws().text(!front.binary);
    Ws().async_write(asio::buffer(front.data),
                     [self = this->shared_from_this()](const beast::error_code& ec, std::size_t) {
                         self->OnWritten(ec);
                     });
}

template <class Traits>
void BasicWebSocketSession<Traits>::OnWritten(const beast::error_code& ec) {
    _writing = false;
    // Shutdown has already set _buffered to 0; subtracting here would wrap it around. Only the
    // message of this write is left to free.
    if (_state != WebSocketState::Open && _state != WebSocketState::Closing) {
        _queue.clear();
        return;
    }
    _buffered -= _queue.front().data.size();
    _queue.pop_front();
    if (ec) {
        // The pending read reports the broken connection.
        beast::error_code ignored;
        beast::get_lowest_layer(Ws()).socket().shutdown(tcp::socket::shutdown_both, ignored);
        // In this state OnRead ignores the failed read, so the socket has to be closed here.
        if (_state == WebSocketState::Closing) {
            Shutdown();
        }
        return;
    }
    // The close frame waits until the queue is empty: with two messages left at Close, both are
    // written first, and then the close starts.
    if (!_queue.empty()) {
        StartWrite();
    } else if (_closeRequested) {
        StartClose();
    }
}

// _finished is set in every state, so onClose cannot follow the owner's own close. While
// connecting, the queue is dropped and no close frame is sent. A second call changes nothing, and
// the first code and reason stand.
template <class Traits>
void BasicWebSocketSession<Traits>::Close(int code, std::string_view reason) {
    _finished = true;
    switch (_state) {
        case WebSocketState::Idle:
            _state = WebSocketState::Closed;
            break;
        case WebSocketState::Connecting:
            Shutdown();
            break;
        case WebSocketState::Open:
            _state = WebSocketState::Closing;
            _closeRequested = true;
            _closeReason =
                websocket::close_reason(static_cast<websocket::close_code>(code),
                                        beast::string_view(reason.data(), reason.size()));
            // With a write in flight, _closeRequested is enough: OnWritten starts the close after
            // the last message.
            if (!_writing) {
                if (_queue.empty()) {
                    StartClose();
                } else {
                    StartWrite();  // what was queued goes before the close frame
                }
            }
            break;
        case WebSocketState::Closing:
        case WebSocketState::Closed:
            break;
    }
}

template <class Traits>
void BasicWebSocketSession<Traits>::StartClose() {
    // The error does not matter, as the socket is dropped whether or not the peer answered.
    Ws().async_close(_closeReason, [self = this->shared_from_this()](const beast::error_code&) {
        self->Shutdown();
    });
}

// Ends the connection at once from any state, and can be called again without harm. Closing the
// socket aborts the pending operations; their handlers then find the state Closed. With three
// messages queued and the first being written, one stays until OnWritten clears it.
template <class Traits>
void BasicWebSocketSession<Traits>::Shutdown() {
    _state = WebSocketState::Closed;
    beast::error_code ignored;
    _resolver.cancel();
    beast::get_lowest_layer(Ws()).socket().close(ignored);
    // A write in flight still reads its buffer until its handler runs.
    _queue.erase(_writing ? _queue.begin() + 1 : _queue.begin(), _queue.end());
    _buffered = 0;
}

template <class Traits>
void BasicWebSocketSession<Traits>::Finish(WebSocketCloseInfo info) {
    if (_finished) {
        return;
    }
    _finished = true;
    if (auto handlers = _handlers; handlers && handlers->onClose) {
        handlers->onClose(info);
    }
}

// Reports a failed stage as, for example, "connect failed: " and the error's text; wasOpen stays
// false.
template <class Traits>
void BasicWebSocketSession<Traits>::FailOpen(const char* stage, const beast::error_code& ec) {
    WebSocketCloseInfo info;
    info.reason = std::string(stage) + " failed: " + ec.message();
    // The stage is checked because before the upgrade the response still holds its initial 200. A
    // server answering 403 gives httpStatus 403 and its body; a timeout leaves 0.
    if (_upgradeResponse.result_int() != 0 &&
        _upgradeResponse.result() != http::status::switching_protocols &&
        std::string_view(stage) == "WebSocket handshake") {
        info.httpStatus = static_cast<int>(_upgradeResponse.result_int());
        info.httpBody = _upgradeResponse.body();
    }
    Shutdown();
    Finish(std::move(info));
}

}  // namespace platform::net::internal
