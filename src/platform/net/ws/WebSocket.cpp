#include "platform/net/ws/WebSocket.h"

#include <openssl/ssl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>

#include "platform/net/ws/NetIo.h"

namespace platform::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool Fail(std::string* error, const char* message) {
    if (error) {
        *error = message;
    }
    return false;
}

}  // namespace

bool ParseWebSocketUrl(std::string_view url, WebSocketUrl& out, std::string* error) {
    WebSocketUrl result;
    std::string_view rest;
    if (StartsWithNoCase(url, "wss://")) {
        result.secure = true;
        rest = url.substr(6);
    } else if (StartsWithNoCase(url, "ws://")) {
        rest = url.substr(5);
    } else if (StartsWithNoCase(url, "https://")) {
        result.secure = true;
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return Fail(error, "not a ws, wss, http or https URL");
    }
    std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (std::size_t hash = target.find('#'); hash != std::string_view::npos) {
        target = target.substr(0, hash);
    }
    if (authority.find('@') != std::string_view::npos) {
        return Fail(error, "user information in URLs is not supported");
    }
    std::string_view host;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return Fail(error, "unterminated IPv6 address");
        }
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return Fail(error, "invalid authority");
            }
            port = after.substr(1);
        }
    } else {
        std::size_t colon = authority.rfind(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
        }
    }
    if (host.empty()) {
        return Fail(error, "URL without host");
    }
    for (char c : host) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == '/' || c == '\\') {
            return Fail(error, "invalid host");
        }
    }
    if (!port.empty()) {
        unsigned value = 0;
        for (char c : port) {
            if (c < '0' || c > '9' ||
                (value = value * 10 + static_cast<unsigned>(c - '0')) > 65535) {
                return Fail(error, "invalid port");
            }
        }
        if (value == 0) {
            return Fail(error, "invalid port");
        }
    }
    for (char c : target) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) == 0x7F) {
            return Fail(error, "invalid character in path");
        }
    }
    result.host = std::string(host);
    result.port = port.empty() ? (result.secure ? "443" : "80") : std::string(port);
    if (target.empty()) {
        result.target = "/";
    } else if (target.front() == '?') {
        result.target = "/" + std::string(target);
    } else {
        result.target = std::string(target);
    }
    out = std::move(result);
    return true;
}

namespace internal {

class WebSocketImpl final : public LoopEndListener,
                            public std::enable_shared_from_this<WebSocketImpl> {
public:
    WebSocketImpl(WebSocket::Handlers handlers, WebSocketOptions options)
        : _handlers(std::make_shared<WebSocket::Handlers>(std::move(handlers))),
          _options(std::move(options)),
          _resolver(IoContext()) {}

    bool Open(std::string_view url);
    bool Send(std::string_view data, bool binary);
    void Close(int code, std::string_view reason);
    void Detach() {
        _handlers.reset();
        Close(1000, {});
    }
    WebSocketState State() const { return _state; }
    std::size_t Buffered() const { return _buffered; }

    void OnLoopEnd() override {
        if (_state != WebSocketState::Closed) {
            _finished = true;
            Shutdown();
        }
    }

private:
    // The io context's own executor type, not the type-erased default: every completion of
    // every message goes through it.
    using TcpStream = beast::basic_stream<tcp, asio::io_context::executor_type>;
    using PlainStream = websocket::stream<TcpStream>;
    using TlsStream = websocket::stream<beast::ssl_stream<TcpStream>>;

    struct Outgoing {
        std::string data;
        bool binary;
    };

    template <class F>
    void WithStream(F&& f) {
        if (_tls) {
            f(*_tls);
        } else if (_plain) {
            f(*_plain);
        }
    }

    std::chrono::steady_clock::duration HandshakeTimeout() const {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(_options.handshakeTimeout > 0 ? _options.handshakeTimeout
                                                                        : 20.0));
    }

    bool Connecting() const { return _state == WebSocketState::Connecting; }
    void Connect(std::vector<tcp::endpoint> endpoints);
    void TlsHandshake();
    void UpgradeHandshake();
    void OnOpened();
    void StartRead();
    void OnRead(const beast::error_code& ec);
    void StartWrite();
    void StartClose();
    void Shutdown();
    void Finish(WebSocketCloseInfo info);
    void FailOpen(const char* stage, const beast::error_code& ec);

    std::shared_ptr<WebSocket::Handlers> _handlers;
    WebSocketOptions _options;
    WebSocketState _state = WebSocketState::Idle;
    bool _finished = false;  // onClose delivered, or the owner closed: no more callbacks
    WebSocketUrl _url;
    tcp::resolver _resolver;
    std::unique_ptr<ssl::context> _tlsContext;
    std::unique_ptr<PlainStream> _plain;
    std::unique_ptr<TlsStream> _tls;
    websocket::response_type _upgradeResponse;
    beast::flat_buffer _readBuffer;
    std::deque<Outgoing> _queue;
    std::size_t _buffered = 0;
    bool _writing = false;
    bool _closeRequested = false;
    websocket::close_reason _closeReason;
};

bool WebSocketImpl::Open(std::string_view url) {
    if (_state != WebSocketState::Idle) {
        return false;
    }
    if (!ParseWebSocketUrl(url, _url) || !EnsurePolling()) {
        return false;
    }
    AddLoopEndListener(weak_from_this());
    if (_url.secure) {
        _tlsContext = std::make_unique<ssl::context>(ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(_tlsContext->native_handle(), TLS1_2_VERSION);
        _tlsContext->set_verify_mode(ssl::verify_peer);
        beast::error_code ec;
        _tlsContext->set_default_verify_paths(ec);
        if (!_options.caFile.empty()) {
            _tlsContext->load_verify_file(_options.caFile, ec);
            if (ec) {
                return false;
            }
        }
        _tls = std::make_unique<TlsStream>(IoContext(), *_tlsContext);
    } else {
        _plain = std::make_unique<PlainStream>(IoContext());
    }
    _state = WebSocketState::Connecting;

    beast::error_code ec;
    auto address = asio::ip::make_address(_url.host, ec);
    if (!ec) {
        tcp::endpoint endpoint(address, static_cast<unsigned short>(std::stoi(_url.port)));
        // Post, so that even this path reports only from the poll.
        PostToNet([self = shared_from_this(), endpoint] {
            if (self->Connecting()) {
                self->Connect({endpoint});
            }
        });
        return true;
    }
    _resolver.async_resolve(
        _url.host, _url.port,
        [self = shared_from_this()](const beast::error_code& error,
                                    const tcp::resolver::results_type& results) {
            if (!self->Connecting()) {
                return;
            }
            if (error) {
                self->FailOpen("resolve", error);
                return;
            }
            self->Connect(std::vector<tcp::endpoint>(results.begin(), results.end()));
        });
    return true;
}

void WebSocketImpl::Connect(std::vector<tcp::endpoint> endpoints) {
    auto endpointList = std::make_shared<std::vector<tcp::endpoint>>(std::move(endpoints));
    WithStream([&](auto& ws) {
        auto& tcpStream = beast::get_lowest_layer(ws);
        tcpStream.expires_after(HandshakeTimeout());
        tcpStream.async_connect(
            *endpointList, [self = shared_from_this(), endpointList](const beast::error_code& ec,
                                                                     const tcp::endpoint&) {
                if (!self->Connecting()) {
                    return;
                }
                if (ec) {
                    self->FailOpen("connect", ec);
                    return;
                }
                if (self->_tls) {
                    self->TlsHandshake();
                } else {
                    self->UpgradeHandshake();
                }
            });
    });
}

void WebSocketImpl::TlsHandshake() {
    auto& tlsStream = _tls->next_layer();
    beast::error_code ec;
    asio::ip::make_address(_url.host, ec);
    if (ec) {
        // SNI carries names only, never address literals.
        SSL_set_tlsext_host_name(tlsStream.native_handle(), _url.host.c_str());
    }
    tlsStream.set_verify_mode(ssl::verify_peer);
    tlsStream.set_verify_callback(ssl::host_name_verification(_url.host));
    tlsStream.async_handshake(ssl::stream_base::client,
                              [self = shared_from_this()](const beast::error_code& error) {
                                  if (!self->Connecting()) {
                                      return;
                                  }
                                  if (error) {
                                      self->FailOpen("TLS handshake", error);
                                      return;
                                  }
                                  self->UpgradeHandshake();
                              });
}

void WebSocketImpl::UpgradeHandshake() {
    std::string hostHeader =
        _url.host.find(':') != std::string::npos ? "[" + _url.host + "]" : _url.host;
    if (_url.port != (_url.secure ? "443" : "80")) {
        hostHeader += ":" + _url.port;
    }
    _upgradeResponse.result(http::status::unknown);  // stays 0 unless an answer arrives
    WithStream([&](auto& ws) {
        beast::get_lowest_layer(ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = HandshakeTimeout();
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws.set_option(timeouts);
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
                           [self = shared_from_this()](const beast::error_code& ec) {
                               if (!self->Connecting()) {
                                   return;
                               }
                               if (ec) {
                                   self->FailOpen("WebSocket handshake", ec);
                                   return;
                               }
                               self->OnOpened();
                           });
    });
}

void WebSocketImpl::OnOpened() {
    _state = WebSocketState::Open;
    _upgradeResponse = {};
    if (auto handlers = _handlers; handlers && handlers->onOpen) {
        handlers->onOpen();
    }
    if (_state != WebSocketState::Open) {
        return;  // closed from inside onOpen
    }
    StartRead();
    if (!_writing && !_queue.empty()) {
        StartWrite();
    }
}

void WebSocketImpl::StartRead() {
    WithStream([&](auto& ws) {
        ws.async_read(_readBuffer, [self = shared_from_this()](const beast::error_code& ec,
                                                               std::size_t) { self->OnRead(ec); });
    });
}

void WebSocketImpl::OnRead(const beast::error_code& ec) {
    if (_state != WebSocketState::Open) {
        return;
    }
    if (ec) {
        WebSocketCloseInfo info;
        info.wasOpen = true;
        if (ec == websocket::error::closed) {
            info.clean = true;
            WithStream([&](auto& ws) {
                info.code = ws.reason().code;
                info.reason = std::string(ws.reason().reason.c_str());
            });
        } else {
            info.reason = ec.message();
        }
        Shutdown();
        Finish(std::move(info));
        return;
    }
    bool binary = false;
    WithStream([&](auto& ws) { binary = ws.got_binary(); });
    auto bytes = _readBuffer.cdata();
    std::string_view data(static_cast<const char*>(bytes.data()), bytes.size());
    if (auto handlers = _handlers; handlers && handlers->onMessage) {
        handlers->onMessage(data, binary);
    }
    _readBuffer.consume(_readBuffer.size());
    if (_state == WebSocketState::Open) {
        StartRead();
    }
}

bool WebSocketImpl::Send(std::string_view data, bool binary) {
    if (_state != WebSocketState::Idle && _state != WebSocketState::Connecting &&
        _state != WebSocketState::Open) {
        return false;
    }
    _queue.push_back({std::string(data), binary});
    _buffered += data.size();
    if (_state == WebSocketState::Open && !_writing) {
        StartWrite();
    }
    return true;
}

void WebSocketImpl::StartWrite() {
    _writing = true;
    const Outgoing& front = _queue.front();  // deque: stays put while later ones queue
    WithStream([&](auto& ws) {
        ws.text(!front.binary);
        ws.async_write(asio::buffer(front.data), [self = shared_from_this()](
                                                     const beast::error_code& ec, std::size_t) {
            self->_writing = false;
            if (self->_state != WebSocketState::Open && self->_state != WebSocketState::Closing) {
                self->_queue.clear();
                return;
            }
            self->_buffered -= self->_queue.front().data.size();
            self->_queue.pop_front();
            if (ec) {
                // The pending read reports the broken connection.
                beast::error_code ignored;
                self->WithStream([&](auto& stream) {
                    beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both,
                                                                      ignored);
                });
                if (self->_state == WebSocketState::Closing) {
                    self->Shutdown();
                }
                return;
            }
            if (!self->_queue.empty()) {
                self->StartWrite();
            } else if (self->_closeRequested) {
                self->StartClose();
            }
        });
    });
}

void WebSocketImpl::Close(int code, std::string_view reason) {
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
            if (!_writing) {
                if (_queue.empty()) {
                    StartClose();
                } else {
                    StartWrite();
                }
            }
            break;
        case WebSocketState::Closing:
        case WebSocketState::Closed:
            break;
    }
}

void WebSocketImpl::StartClose() {
    WithStream([&](auto& ws) {
        ws.async_close(_closeReason,
                       [self = shared_from_this()](const beast::error_code&) { self->Shutdown(); });
    });
}

void WebSocketImpl::Shutdown() {
    _state = WebSocketState::Closed;
    beast::error_code ignored;
    _resolver.cancel();
    WithStream([&](auto& ws) { beast::get_lowest_layer(ws).socket().close(ignored); });
    // A write in flight still reads its buffer until its handler runs.
    _queue.erase(_writing ? _queue.begin() + 1 : _queue.begin(), _queue.end());
    _buffered = 0;
}

void WebSocketImpl::Finish(WebSocketCloseInfo info) {
    if (_finished) {
        return;
    }
    _finished = true;
    if (auto handlers = _handlers; handlers && handlers->onClose) {
        handlers->onClose(info);
    }
}

void WebSocketImpl::FailOpen(const char* stage, const beast::error_code& ec) {
    WebSocketCloseInfo info;
    info.reason = std::string(stage) + " failed: " + ec.message();
    if (_upgradeResponse.result_int() != 0 &&
        _upgradeResponse.result() != http::status::switching_protocols &&
        std::string_view(stage) == "WebSocket handshake") {
        info.httpStatus = static_cast<int>(_upgradeResponse.result_int());
        info.httpBody = _upgradeResponse.body();
    }
    Shutdown();
    Finish(std::move(info));
}

}  // namespace internal

WebSocket::WebSocket(Handlers handlers, WebSocketOptions options)
    : _impl(std::make_shared<internal::WebSocketImpl>(std::move(handlers), std::move(options))) {}

WebSocket::~WebSocket() {
    _impl->Detach();
}

bool WebSocket::Open(std::string_view url) {
    return _impl->Open(url);
}

bool WebSocket::SendText(std::string_view data) {
    return _impl->Send(data, false);
}

bool WebSocket::SendBinary(std::string_view data) {
    return _impl->Send(data, true);
}

void WebSocket::Close(int code, std::string_view reason) {
    _impl->Close(code, reason);
}

WebSocketState WebSocket::State() const {
    return _impl->State();
}

std::size_t WebSocket::BufferedAmount() const {
    return _impl->Buffered();
}

}  // namespace platform::net
