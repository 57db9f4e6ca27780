/*
 * Runs a Socket.IO connection over a replaceable transport, by default a WebSocket. SocketIoClient
 * is a thin shell around a shared SocketIoClientImpl, which can outlive it while a callback is
 * still on the stack. Text frames pass through the Engine.IO and then the Socket.IO decoder,
 * binary frames fill up a waiting packet, and finished events reach the handlers through Raise.
 * Tick watches the deadlines, and Lost leads from a broken connection to back-off and a new
 * StartAttempt. The connection number changes with each drop, which tells late events that their
 * connection is gone.
 */
#include "platform/net/socketio/SocketIoClient.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <set>

#include "platform/engine/PlatformLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/WeakFactory.h"
#include "platform/net/socketio/SocketIoCodec.h"
#include "platform/net/socketio/SocketIoTransport.h"
#include "platform/net/ws/NetIo.h"

namespace platform::net {

// A value missing from the name table reads as "Custom".
std::string_view ToString(SocketIoErrorKind kind) {
    return platform::engine::EnumName(kind).value_or("Custom");
}

std::string_view ToString(SocketIoState state) {
    return platform::engine::EnumName(state).value_or("Closed");
}

namespace internal {
namespace {

// A function-local static is built on first use, so the factory can be set during static
// initialisation too. While it is empty, MakeTransport creates WebSockets.
SocketIoTransportFactory& TransportFactory() {
    static SocketIoTransportFactory factory;
    return factory;
}

// The production transport: a WebSocket.
class WebSocketTransport final : public SocketIoTransport {
public:
    WebSocketTransport(const SocketIoTransportRequest& request, Events events)
        : _socket(MakeHandlers(events), request.options) {
        if (!_socket.Open(request.url)) {
            // Reported from the poll like every other failure, unless closed first.
            PostToNet([alive = _weak.GetRef(), onClose = events.onClose] {
                if (alive && onClose) {
                    WebSocketCloseInfo info;
                    info.reason = "the WebSocket could not be opened";
                    onClose(info);
                }
            });
        }
    }

    void Send(std::string_view data, bool binary) override {
        binary ? _socket.SendBinary(data) : _socket.SendText(data);
    }

    void Close() override {
        // Cancels the failure report the constructor may have posted, so that a transport closed
        // by its user does not call onClose afterwards.
        _weak.Invalidate();
        _socket.Close();
    }

private:
    // Copies the callbacks instead of moving them, because the constructor still needs onClose
    // when Open fails.
    static WebSocket::Handlers MakeHandlers(const Events& events) {
        WebSocket::Handlers handlers;
        handlers.onOpen = events.onOpen;
        handlers.onMessage = events.onMessage;
        handlers.onClose = events.onClose;
        return handlers;
    }

    WebSocket _socket;
    engine::WeakFactory<WebSocketTransport> _weak{this};
};

// The factory is looked up for each new connection, so changing it leaves a running transport
// alone and takes effect at the next attempt.
std::unique_ptr<SocketIoTransport> MakeTransport(const SocketIoTransportRequest& request,
                                                 SocketIoTransport::Events events) {
    if (auto& factory = TransportFactory()) {
        return factory(request, std::move(events));
    }
    return std::make_unique<WebSocketTransport>(request, std::move(events));
}

// These are the unreserved characters of a URL. Unlike form encoding, a blank becomes "%20" here
// and "~" stays as it is.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        if (IsUnreserved(c)) {
            out.push_back(c);
        } else {
            auto byte = static_cast<unsigned char>(c);
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
    }
}

// Returns false with the reason in error, and out untouched, when the URL cannot be parsed. A
// target of "/?a=1" has no path of its own, so it becomes
// "/socket.io/?EIO=4&transport=websocket&a=1"; a target with a longer path keeps that path.
bool BuildUrl(std::string_view url, const SocketIoOptions& options, std::string& out,
              std::string& error) {
    WebSocketUrl parts;
    if (!ParseWebSocketUrl(url, parts, &error)) {
        return false;
    }
    std::string_view target = parts.target;
    // Without a "?" find gives npos, and substr then takes the whole target, which leaves ownQuery
    // empty.
    std::string_view path = target.substr(0, target.find('?'));
    std::string_view ownQuery =
        path.size() < target.size() ? target.substr(path.size() + 1) : std::string_view{};
    out = parts.secure ? "wss://" : "ws://";
    // A colon in the host means an IPv6 literal, which needs brackets so that its last group is
    // not read as the port.
    out += parts.host.find(':') != std::string::npos ? "[" + parts.host + "]" : parts.host;
    out += ":" + parts.port;
    out += (path.empty() || path == "/") ? std::string_view("/socket.io/") : path;
    out += "?EIO=4&transport=websocket";
    if (!ownQuery.empty()) {
        out += "&";
        out += ownQuery;
    }
    // The URL's own query was copied as written, but these pairs are escaped, so an "&" or "="
    // inside a value cannot start a new parameter.
    for (const auto& [key, value] : options.query) {
        out += "&";
        AppendEncoded(out, key);
        out += "=";
        AppendEncoded(out, value);
    }
    return true;
}

// These names have a fixed meaning in Socket.IO. The client raises "connect" and "disconnect"
// itself, so Emit refuses to send them as ordinary events.
bool IsReservedEvent(std::string_view name) {
    return name == "connect" || name == "connect_error" || name == "disconnect" ||
           name == "disconnecting" || name == "newListener" || name == "removeListener";
}

// Sorts a refused upgrade from the most exact evidence to the least: a JSON code, then a known
// text in the body, then the HTTP status. Without a status there is no server answer to read, and
// the transport's own reason is used.
SocketIoError ErrorForFailedOpen(const WebSocketCloseInfo& info) {
    if (info.httpStatus == 0) {
        return {SocketIoErrorKind::Internal, info.reason};
    }
    // The Engine.IO server answers a refused upgrade with its error text (or, for some
    // refusals, a JSON body {"code": n, "message": text}).
    std::string message = info.httpBody;
    std::optional<SocketIoErrorKind> kind;
    std::string text;
    ForEachJsonMember(info.httpBody, [&](std::string_view key, std::string_view value) {
        // The digit is cast straight to the enum, so the enum values 0 to 4 must stay equal to the
        // server's codes. A longer value such as "12" is ignored, and the text search below
        // decides.
        if (key == "code" && value.size() == 1 && value[0] >= '0' && value[0] <= '4') {
            kind = static_cast<SocketIoErrorKind>(value[0] - '0');
        } else if (key == "message") {
            DecodeJsonString(value, text);
        }
    });
    if (kind) {
        return {*kind, text.empty() ? message : text};
    }
    static const std::pair<std::string_view, SocketIoErrorKind> kTexts[] = {
        {"Transport unknown", SocketIoErrorKind::UnknownTransport},
        {"Session ID unknown", SocketIoErrorKind::UnknownSid},
        {"Bad handshake method", SocketIoErrorKind::BadHandshakeMethod},
        {"Bad request", SocketIoErrorKind::BadRequest},
        {"Unsupported protocol version", SocketIoErrorKind::BadRequest},
        {"Forbidden", SocketIoErrorKind::Forbidden},
    };
    // The first text found wins, and it may stand anywhere in the body, including inside JSON that
    // carried no usable code.
    for (const auto& [needle, k] : kTexts) {
        if (info.httpBody.find(needle) != std::string::npos) {
            return {k, message};
        }
    }
    if (info.httpStatus == 403) {
        return {SocketIoErrorKind::Forbidden, message.empty() ? "HTTP 403" : message};
    }
    // A 502 with the body "Bad Gateway" reads "HTTP 502: Bad Gateway", and with an empty body just
    // "HTTP 502".
    return {SocketIoErrorKind::Custom,
            "HTTP " + std::to_string(info.httpStatus) + (message.empty() ? "" : ": " + message)};
}

}  // namespace

// Hands back the factory that was set before, so that a caller can restore it later.
SocketIoTransportFactory SetSocketIoTransportFactory(SocketIoTransportFactory factory) {
    auto previous = std::move(TransportFactory());
    TransportFactory() = std::move(factory);
    return previous;
}

namespace {

// Handlers for events and for binary events use onEvent, error handlers use onError; the other
// function stays empty. A running dispatch holds its own pointers to entries, so live is how it
// learns that a handler was removed meanwhile.
struct HandlerEntry {
    SocketIoClient::HandlerId id;
    int kind;
    std::string name;
    SocketIoClient::EventHandler onEvent;
    SocketIoClient::ErrorHandler onError;
    bool live = true;
};

// One transport message. An emit with two attachments makes three of them: the text first, then
// the binaries in order.
struct OutgoingFrame {
    std::string data;
    bool binary;
};

// A binary packet whose attachments are still arriving as separate binary frames. The text is an
// owned copy, because the frame it came in is gone by the time the last attachment is here.
struct PendingBinary {
    std::string text;  // the Socket.IO packet, without the Engine.IO prefix
    std::size_t expected = 0;
    bool deliver = false;  // false: an ack or another namespace, read and dropped
    std::vector<std::string> attachments;
};

}  // namespace

// The state goes from Initial to Opening and, once the server accepts the namespace, to Open. A
// loss leads to Paused, then to Reconnecting when the back-off ends. Closed is reached by Close, a
// refused connect, an invalid URL or the end of the retries, and only Open leads out of it.
class SocketIoClientImpl final : public Ticker,
                                 public std::enable_shared_from_this<SocketIoClientImpl> {
public:
    SocketIoClientImpl(SocketIoClient& owner, std::string_view url, SocketIoOptions options);

    void Start();
    void Detach();
    void Open();
    void Close();
    bool Emit(std::string_view event, const std::vector<std::string>& args,
              const std::vector<std::string>& attachments);
    SocketIoClient::HandlerId AddHandler(int kind, std::string_view name,
                                         SocketIoClient::EventHandler onEvent,
                                         SocketIoClient::ErrorHandler onError);
    void Off(SocketIoClient::HandlerId id);

    SocketIoState State() const { return _state; }
    const std::string& Url() const { return _url; }
    const std::string& SessionId() const { return _sid; }

    void Tick(double now) override;

    static constexpr int kEventHandler = 0;
    static constexpr int kBinaryHandler = 1;
    static constexpr int kErrorHandler = 2;

private:
    // True while the connection an event came from is still the current one and the owner
    // lives: every callback may close, reopen or destroy the client.
    bool Current(std::uint64_t connection) const {
        return _owner != nullptr && _connection == connection;
    }

    void StartAttempt(SocketIoState state);
    void OnTransportMessage(std::uint64_t connection, std::string_view data, bool binary);
    void OnTransportClose(std::uint64_t connection, const WebSocketCloseInfo& info);
    void OnEngineText(std::uint64_t connection, std::string_view frame);
    void OnSocketIoPacket(std::uint64_t connection, std::string_view text);
    void OnBinaryFrame(std::uint64_t connection, std::string_view data);
    void OnNamespaceConnected(std::uint64_t connection, std::string_view data);
    void DeliverEvent(std::uint64_t connection, std::string_view data,
                      std::span<const std::string_view> elements,
                      std::span<const std::string> attachments, bool binary);
    void Raise(std::uint64_t connection, const SocketIoEvent& event);
    void RaiseReserved(std::uint64_t connection, std::string_view name, std::string_view reason);
    void ReportError(SocketIoErrorKind kind, std::string message, int failedAttempt = 0);
    void ProtocolError(std::string message);
    void Lost(std::string_view reason);
    void ScheduleReconnect();
    // Counts a connection that ended soon after "connect" and logs a reason not logged yet.
    void NoteEnded(std::string_view reason);
    void DropConnection();
    void SendFrame(std::string data, bool binary);
    double Backoff(int attempt) const;

    // Null once Detach has run. The object may live on for a moment after that, but must not call
    // handlers any more.
    SocketIoClient* _owner;
    SocketIoOptions _options;
    std::string _url;
    std::string _urlError;
    SocketIoState _state = SocketIoState::Initial;

    std::unique_ptr<SocketIoTransport> _transport;
    std::uint64_t _connection = 0;  // changes whenever the connection is dropped or replaced
    // The Engine.IO handshake sets the first flag and the namespace's connect answer the second.
    // Packets before the handshake are refused, so _namespaceOpen implies _engineOpen.
    bool _engineOpen = false;
    bool _namespaceOpen = false;
    double _heartbeatWindow = 45.0;  // ping interval + ping time-out, seconds
    // Tick watches these three times, which are on the clock of NetNow. An empty one is switched
    // off, and DropConnection empties them all.
    std::optional<double> _pingDeadline;
    std::optional<double> _connectDeadline;
    std::optional<double> _reconnectAt;
    // Counts the reconnects scheduled since the last Open or the last successful connect.
    int _failedAttempts = 0;
    // Connections in a row that ended within stableAfter, and the reasons logged meanwhile.
    int _shortConnections = 0;
    double _openedAt = 0;
    std::set<std::string, std::less<>> _loggedReasons;
    std::string _sid;
    std::optional<PendingBinary> _pending;

    // One element per waiting emit, holding all its frames, so that dropping an old emit cannot
    // part a text from its attachments. It survives a lost connection, and Close empties it.
    std::deque<std::vector<OutgoingFrame>> _sendBuffer;

    std::vector<std::shared_ptr<HandlerEntry>> _entries;
    SocketIoClient::HandlerId _nextHandler = 1;

    // Scratch space reused per packet: the elements of an event's data array.
    std::vector<std::string_view> _elements;
};

SocketIoClientImpl::SocketIoClientImpl(SocketIoClient& owner, std::string_view url,
                                       SocketIoOptions options)
    : _owner(&owner), _options(std::move(options)) {
    // The delay is corrected first because the maximum is then raised to at least that value: a
    // delay of 10 with a maximum of 5 gives a maximum of 10.
    _options.reconnectionDelay = std::max(0.0, _options.reconnectionDelay);
    _options.reconnectionDelayMax =
        std::max(_options.reconnectionDelay, _options.reconnectionDelayMax);
    _options.randomizationFactor = std::clamp(_options.randomizationFactor, 0.0, 1.0);
    _options.stableAfter = std::max(0.0, _options.stableAfter);
    // Written as a negated test so that NaN falls back to 20 seconds as well.
    if (!(_options.connectTimeout > 0)) {
        _options.connectTimeout = 20.0;
    }
    // Emit removes the oldest entry when the buffer is full. With a limit of 0 an empty buffer
    // would count as full, and there would be nothing to remove.
    _options.maxBufferedEmits = std::max<std::size_t>(1, _options.maxBufferedEmits);
    if (!_options.auth.empty()) {
        std::string error;
        // The empty callback makes this a pure syntax check. It is needed because the text is
        // later appended unchanged to the connect packet.
        if (!ForEachJsonMember(
                _options.auth, [](auto, auto) {}, &error)) {
            engine::PlatformLog::Write(
                engine::LogLevel::Warning,
                "Socket.IO: auth is not a JSON object, not sent (" + error + ")");
            _options.auth.clear();
        }
    }
    // An empty _url marks the client as unable to connect. StartAttempt reports the stored reason,
    // so a bad URL does not throw here.
    if (!BuildUrl(url, _options, _url, _urlError)) {
        _url.clear();
    }
}

// Kept apart from the constructor because weak_from_this works only once a shared_ptr owns the
// object.
void SocketIoClientImpl::Start() {
    AddTicker(weak_from_this());
    if (_options.autoConnect) {
        Open();
    }
}

// Close runs while the owner is still set. Entries are marked dead before the list is cleared,
// since a dispatch further up the stack may hold its own copies of the pointers.
void SocketIoClientImpl::Detach() {
    Close();
    _owner = nullptr;
    for (auto& entry : _entries) {
        entry->live = false;
    }
    _entries.clear();
}

// Does nothing while an attempt, a connection or a back-off wait is under way, so calling it in
// Paused does not shorten the wait.
void SocketIoClientImpl::Open() {
    if (_state != SocketIoState::Initial && _state != SocketIoState::Closed) {
        return;
    }
    _failedAttempts = 0;
    StartAttempt(SocketIoState::Opening);
}

void SocketIoClientImpl::StartAttempt(SocketIoState state) {
    DropConnection();
    _state = state;
    if (_url.empty()) {
        _state = SocketIoState::Closed;
        // Posted rather than called, because with autoConnect this runs inside the client's
        // constructor, before the user can have added an error handler. An Open or Close in the
        // meantime changes the connection number and cancels the report.
        PostToNet([weak = weak_from_this(), connection = _connection,
                   message = "invalid URL: " + _urlError] {
            if (auto self = weak.lock(); self && self->Current(connection)) {
                self->ReportError(SocketIoErrorKind::Internal, message);
            }
        });
        return;
    }
    // This one limit covers the transport's opening, the Engine.IO handshake and the namespace
    // connect. It is lifted only by the connect answer or by dropping the connection.
    _connectDeadline = NetNow() + _options.connectTimeout;
    const std::uint64_t connection = _connection;
    auto weak = weak_from_this();
    SocketIoTransport::Events events;
    // Nothing is sent on opening: the server speaks first with its Engine.IO handshake, and
    // OnEngineText answers that.
    events.onOpen = [] {};
    // The callback holds no ownership, so a transport cannot keep the client alive. The locked
    // pointer does keep it alive for the length of the call, even when a handler destroys the
    // owner.
    events.onMessage = [weak, connection](std::string_view data, bool binary) {
        if (auto self = weak.lock(); self && self->Current(connection)) {
            self->OnTransportMessage(connection, data, binary);
        }
    };
    events.onClose = [weak, connection](const WebSocketCloseInfo& info) {
        if (auto self = weak.lock(); self && self->Current(connection)) {
            self->OnTransportClose(connection, info);
        }
    };
    _transport = MakeTransport({_url, _options.webSocket}, std::move(events));
}

void SocketIoClientImpl::DropConnection() {
    // Raised before the transport is closed, so that whatever the old transport still reports
    // already fails the Current check.
    ++_connection;
    if (_transport) {
        _transport->Close();
        _transport.reset();  // safe inside its own events
    }
    _engineOpen = false;
    _namespaceOpen = false;
    _sid.clear();
    _pending.reset();
    _pingDeadline.reset();
    _connectDeadline.reset();
    _reconnectAt.reset();
}

// Raises no "disconnect" event and schedules no reconnect. Unlike Lost, it also throws away the
// emits still waiting to be sent.
void SocketIoClientImpl::Close() {
    if (_transport && _namespaceOpen) {
        _transport->Send("41", false);  // leave the namespace before the close frame
    }
    DropConnection();
    _sendBuffer.clear();
    _state = SocketIoState::Closed;
}

// Acts on at most one deadline per tick, because each action may run handlers or replace the
// connection and so change the other deadlines.
void SocketIoClientImpl::Tick(double now) {
    if (_owner == nullptr) {
        return;
    }
    if (_reconnectAt && now >= *_reconnectAt) {
        StartAttempt(SocketIoState::Reconnecting);
        return;
    }
    if (_connectDeadline && now >= *_connectDeadline) {
        ReportError(SocketIoErrorKind::Internal, "connect timeout", _failedAttempts + 1);
        if (_owner && _connectDeadline) {
            Lost("connect timeout");
        }
        return;
    }
    if (_pingDeadline && now >= *_pingDeadline) {
        // Remembered before the handlers run: if one of them closes or reopens the client, Lost
        // must not tear down the newer connection.
        const auto connection = _connection;
        ReportError(SocketIoErrorKind::Internal, "ping timeout");
        if (Current(connection)) {
            Lost("ping timeout");
        }
    }
}

void SocketIoClientImpl::OnTransportMessage(std::uint64_t connection, std::string_view data,
                                            bool binary) {
    // Before the handshake there is no agreed heartbeat, and the connect deadline alone applies.
    if (_engineOpen) {
        _pingDeadline = NetNow() + _heartbeatWindow;  // anything from the server proves it lives
    }
    if (binary) {
        OnBinaryFrame(connection, data);
    } else {
        OnEngineText(connection, data);
    }
}

void SocketIoClientImpl::OnTransportClose(std::uint64_t connection,
                                          const WebSocketCloseInfo& info) {
    // The transport has already ended, so it is released here and DropConnection does not close it
    // again. The state may still read Open while the error handlers run, and Emit then buffers
    // because there is no transport.
    _transport.reset();
    if (info.wasOpen) {
        ReportError(SocketIoErrorKind::Internal, "connection lost: " + info.reason);
        if (Current(connection)) {
            Lost(info.clean ? "transport close" : "transport error");
        }
        return;
    }
    auto error = ErrorForFailedOpen(info);
    // Attempts are numbered from 1 for the handlers. Errors that are not a failed attempt carry
    // the default 0.
    ReportError(error.kind, std::move(error.message), _failedAttempts + 1);
    if (Current(connection)) {
        Lost("transport error");
    }
}

// Handles the outer Engine.IO layer. A malformed packet is reported and skipped while the
// connection stays up, except for a bad handshake, which ends it.
void SocketIoClientImpl::OnEngineText(std::uint64_t connection, std::string_view frame) {
    EngineIoPacket packet;
    std::string error;
    if (!DecodeEngineIoPacket(frame, packet, error)) {
        ProtocolError(error);
        return;
    }
    if (!_engineOpen && packet.type != EngineIoPacketType::Open) {
        ProtocolError("Engine.IO packet before the handshake");
        return;
    }
    switch (packet.type) {
        case EngineIoPacketType::Open: {
            if (_engineOpen) {
                ProtocolError("second Engine.IO handshake");
                return;
            }
            EngineIoHandshake handshake;
            if (!DecodeEngineIoHandshake(packet.data, handshake, error)) {
                ProtocolError(error);
                // Without a valid handshake the heartbeat window is unknown and later packets
                // would be refused, so the connection is given up and retried.
                if (Current(connection)) {
                    Lost("transport error");
                }
                return;
            }
            _engineOpen = true;
            // The handshake gives milliseconds: an interval of 25000 and a time-out of 20000 make
            // a window of 45 seconds.
            _heartbeatWindow =
                static_cast<double>(handshake.pingInterval + handshake.pingTimeout) / 1000.0;
            _pingDeadline = NetNow() + _heartbeatWindow;
            // "4" is an Engine.IO message and "0" a Socket.IO connect, here for the root
            // namespace. The auth object, if there is one, follows directly.
            SendFrame("40" + _options.auth, false);
            return;
        }
        case EngineIoPacketType::Close:
            Lost("transport close");
            return;
        case EngineIoPacketType::Ping:
            // The pong repeats the ping's data, so "2probe" is answered with "3probe".
            SendFrame("3" + std::string(packet.data), false);
            return;
        case EngineIoPacketType::Message:
            OnSocketIoPacket(connection, packet.data);
            return;
        // Nothing to do here, but their arrival has already moved the ping deadline on in
        // OnTransportMessage.
        case EngineIoPacketType::Pong:
        case EngineIoPacketType::Upgrade:
        case EngineIoPacketType::Noop:
            return;
    }
}

void SocketIoClientImpl::OnSocketIoPacket(std::uint64_t connection, std::string_view text) {
    // Attachments must directly follow their packet, so a text packet in between means the waiting
    // one can never be completed. It is discarded, and the new packet is still handled if the
    // error handlers left the connection alone.
    if (_pending) {
        _pending.reset();
        ProtocolError("binary packet ended before all its attachments arrived");
        if (!Current(connection)) {
            return;
        }
    }
    SocketIoPacket packet;
    std::string error;
    // Moved out while in use: a handler may run the loop, and so this, again.
    std::vector<std::string_view> elements = std::move(_elements);
    const bool ok = DecodeSocketIoPacket(text, packet, error, &elements);
    // Gives the vector back on each way out of the function, so its capacity is reused for the
    // next packet.
    struct Restore {
        std::vector<std::string_view>& from;
        std::vector<std::string_view>& to;
        ~Restore() { to = std::move(from); }
    } restore{elements, _elements};
    if (!ok) {
        ProtocolError(error);
        return;
    }
    // The client joins the root namespace only. Packets of other namespaces are decoded but not
    // acted on.
    const bool root = packet.nsp == "/";
    switch (packet.type) {
        case SocketIoPacketType::Connect:
            if (root) {
                OnNamespaceConnected(connection, packet.data);
            }
            return;
        case SocketIoPacketType::Disconnect:
            if (root) {
                Lost("io server disconnect");
            }
            return;
        case SocketIoPacketType::Event:
            if (root && _namespaceOpen) {
                DeliverEvent(connection, packet.data, elements, {}, false);
            }
            return;
        case SocketIoPacketType::BinaryEvent:
        case SocketIoPacketType::BinaryAck:
            // With no attachments announced, no binary frame would ever complete the packet, so it
            // is delivered at once.
            if (packet.attachments == 0) {
                if (root && _namespaceOpen && packet.type == SocketIoPacketType::BinaryEvent) {
                    DeliverEvent(connection, packet.data, elements, {}, true);
                }
                return;
            }
            // Also set up for packets that will not be delivered. Their binary frames must still
            // be counted off, or each would be reported as a stray frame.
            _pending.emplace();
            _pending->text = std::string(text);
            _pending->expected = packet.attachments;
            _pending->deliver =
                root && _namespaceOpen && packet.type == SocketIoPacketType::BinaryEvent;
            _pending->attachments.reserve(packet.attachments);
            return;
        case SocketIoPacketType::Ack:
            return;  // this client asks for no acknowledgements
        case SocketIoPacketType::ConnectError: {
            if (!root) {
                return;
            }
            std::string message;
            // The reason comes either as a plain JSON string or as an object with a "message"
            // member. When neither yields a text, the handlers get "connect error".
            if (!DecodeJsonString(packet.data, message)) {
                ForEachJsonMember(packet.data, [&](std::string_view key, std::string_view value) {
                    if (key == "message") {
                        DecodeJsonString(value, message);
                    }
                });
            }
            ReportError(SocketIoErrorKind::User, message.empty() ? "connect error" : message);
            // The server refused the client on purpose, so no reconnect is scheduled. Emits
            // already buffered stay and go out if a later Open succeeds.
            if (Current(connection)) {
                DropConnection();
                _state = SocketIoState::Closed;
            }
            return;
        }
    }
}

void SocketIoClientImpl::OnNamespaceConnected(std::uint64_t connection, std::string_view data) {
    if (_namespaceOpen) {
        ProtocolError("second connect packet");
        return;
    }
    std::string sid;
    if (!data.empty()) {
        ForEachJsonMember(data, [&](std::string_view key, std::string_view value) {
            if (key == "sid") {
                DecodeJsonString(value, sid);
            }
        });
    }
    // The flags and the state are set before any handler runs, so an emit from a "connect" handler
    // is sent directly instead of being buffered.
    _namespaceOpen = true;
    _sid = std::move(sid);
    _state = SocketIoState::Open;
    _failedAttempts = 0;
    // NoteEnded measures from here whether the connection lasted long enough to count as stable.
    _openedAt = NetNow();
    _connectDeadline.reset();
    // Queued emits go first, so that what "connect" handlers emit follows them.
    while (!_sendBuffer.empty()) {
        for (auto& frame : _sendBuffer.front()) {
            _transport->Send(frame.data, frame.binary);
        }
        _sendBuffer.pop_front();
    }
    RaiseReserved(connection, "connect", {});
}

// Collects attachments in order of arrival. With two expected, the first frame is only stored and
// the second triggers the delivery.
void SocketIoClientImpl::OnBinaryFrame(std::uint64_t connection, std::string_view data) {
    if (!_pending) {
        ProtocolError("binary frame without a binary packet");
        return;
    }
    _pending->attachments.emplace_back(data);
    if (_pending->attachments.size() < _pending->expected) {
        return;
    }
    // Moved to a local before delivery, because a handler may drop the connection and so reset
    // _pending. The decoded views point into this local, which lives until the handlers are done.
    PendingBinary complete = std::move(*_pending);
    _pending.reset();
    if (!complete.deliver) {
        return;
    }
    SocketIoPacket packet;
    std::string error;
    std::vector<std::string_view> elements;
    DecodeSocketIoPacket(complete.text, packet, error, &elements);  // validated on arrival
    DeliverEvent(connection, packet.data, elements, complete.attachments, true);
}

void SocketIoClientImpl::DeliverEvent(std::uint64_t connection, std::string_view data,
                                      std::span<const std::string_view> elements,
                                      std::span<const std::string> attachments, bool binary) {
    // The shortest string literal is two quotes, so anything under two characters or without a
    // leading quote is no name.
    if (elements.empty() || elements.front().size() < 2 || elements.front().front() != '"') {
        ProtocolError("event without a name");
        return;
    }
    // The packet was validated: a name without escapes is its literal's inside, no copy.
    std::string_view name = elements.front().substr(1, elements.front().size() - 2);
    // Only a name with a backslash needs decoding. The buffer is declared outside the branch
    // because name may point into it until the handlers return.
    std::string decoded;
    if (name.find('\\') != std::string_view::npos) {
        if (!DecodeJsonString(elements.front(), decoded)) {
            ProtocolError("event without a name");
            return;
        }
        name = decoded;
    }
    SocketIoEvent event;
    event.name = name;
    event.data = data;
    // The data ["chat","hi"] gives the name chat and one argument, "hi", still with its quotes as
    // JSON text. The event holds views only, so a handler that wants to keep something must copy
    // it.
    event.args = elements.subspan(1);
    event.attachments = attachments;
    event.binary = binary;
    Raise(connection, event);
}

// Works on a snapshot in order of registration: handlers added during the dispatch wait for the
// next event, and removed ones are skipped. The first match is held apart so that the usual single
// handler needs no vector allocation.
void SocketIoClientImpl::Raise(std::uint64_t connection, const SocketIoEvent& event) {
    auto self = shared_from_this();  // a handler may destroy the owner
    std::shared_ptr<HandlerEntry> single;
    std::vector<std::shared_ptr<HandlerEntry>> matching;
    for (const auto& entry : _entries) {
        if ((entry->kind == kEventHandler && entry->name == event.name) ||
            (entry->kind == kBinaryHandler && event.binary)) {
            if (!single) {
                single = entry;
            } else {
                matching.push_back(entry);
            }
        }
    }
    if (!single) {
        return;
    }
    // No check is needed for the first handler, as no foreign code has run since it was matched.
    // Callers make sure that the owner is still there.
    single->onEvent(*_owner, event);
    for (const auto& entry : matching) {
        if (!Current(connection)) {
            return;
        }
        if (entry->live) {
            entry->onEvent(*_owner, event);
        }
    }
}

// Builds the same shape a server event has, so handlers need no special case. A "disconnect" with
// the reason ping timeout gets the data ["disconnect","ping timeout"], and "connect" gets
// ["connect"] with no arguments.
void SocketIoClientImpl::RaiseReserved(std::uint64_t connection, std::string_view name,
                                       std::string_view reason) {
    std::string data = "[";
    AppendJsonString(data, name);
    std::string argument;
    if (!reason.empty()) {
        AppendJsonString(argument, reason);
        data += "," + argument;
    }
    data += "]";
    std::string_view args[1] = {argument};
    SocketIoEvent event;
    event.name = name;
    event.data = data;
    event.args = std::span<const std::string_view>(args, reason.empty() ? 0 : 1);
    Raise(connection, event);
}

// Any handler may close, reopen or destroy the client, so callers must check before they touch the
// connection again. Unlike Raise, this goes on to the remaining handlers after a close and stops
// only when the owner is gone.
void SocketIoClientImpl::ReportError(SocketIoErrorKind kind, std::string message,
                                     int failedAttempt) {
    if (_owner == nullptr) {
        return;
    }
    auto self = shared_from_this();
    std::vector<std::shared_ptr<HandlerEntry>> handlers;
    for (const auto& entry : _entries) {
        if (entry->kind == kErrorHandler) {
            handlers.push_back(entry);
        }
    }
    const SocketIoError error{kind, std::move(message), failedAttempt};
    for (const auto& entry : handlers) {
        if (_owner == nullptr) {
            return;
        }
        if (entry->live) {
            entry->onError(*_owner, error);
        }
    }
}

// Reports only and leaves the connection as it is; a caller that cannot go on calls Lost itself.
void SocketIoClientImpl::ProtocolError(std::string message) {
    engine::PlatformLog::Write(engine::LogLevel::Warning,
                               "Socket.IO: dropped a malformed packet: " + message);
    ReportError(SocketIoErrorKind::Custom, "malformed packet: " + message);
}

void SocketIoClientImpl::Lost(std::string_view reason) {
    // Read before DropConnection clears the flag. "disconnect" is raised only when the namespace
    // was open, so it pairs with an earlier "connect".
    const bool wasOpen = _namespaceOpen;
    if (wasOpen) {
        NoteEnded(reason);
    }
    DropConnection();
    // Taken after the drop, which has just changed the number. A different value after the
    // handlers means that one of them acted on the client.
    const std::uint64_t connection = _connection;
    // Already Paused while the "disconnect" handlers run, so their emits are buffered for the next
    // connection.
    _state = SocketIoState::Paused;
    if (wasOpen) {
        RaiseReserved(connection, "disconnect", reason);
        if (!Current(connection)) {
            return;  // a handler closed, reopened or destroyed the client
        }
    }
    ScheduleReconnect();
}

void SocketIoClientImpl::ScheduleReconnect() {
    if (!_options.reconnection) {
        _state = SocketIoState::Closed;
        return;
    }
    // A negative limit means retrying without end. With a limit of 3, a first attempt that fails
    // is followed by up to three more; with 0 there is no retry.
    if (_options.reconnectionAttempts >= 0 && _failedAttempts >= _options.reconnectionAttempts) {
        // Closed before the report, so that a handler may call Open right away.
        _state = SocketIoState::Closed;
        ReportError(SocketIoErrorKind::Internal, "reconnect failed");
        return;
    }
    _state = SocketIoState::Paused;
    // A successful connect resets _failedAttempts, so a server that accepts and soon drops would
    // be retried at the base delay forever. Short connections therefore raise the exponent too:
    // the first adds nothing, the third in a row adds 2.
    _reconnectAt = NetNow() + Backoff(_failedAttempts + std::max(0, _shortConnections - 1));
    ++_failedAttempts;
}

void SocketIoClientImpl::NoteEnded(std::string_view reason) {
    // A connection that lasted at least stableAfter clears the history, so the back-off starts low
    // again and known reasons are logged once more.
    if (NetNow() - _openedAt >= _options.stableAfter) {
        _shortConnections = 0;
        _loggedReasons.clear();
    } else {
        ++_shortConnections;
    }
    // emplace reports whether the reason is new, which limits a run of short connections to one
    // log line per reason.
    if (_loggedReasons.emplace(reason).second) {
        engine::PlatformLog::Write(engine::LogLevel::Warning, "Socket.IO: the connection ended (" +
                                                                  std::string(reason) +
                                                                  "); reconnecting with back-off");
    }
}

double SocketIoClientImpl::Backoff(int attempt) const {
    // The exponent is capped at 30 to keep the power finite: an infinite one times a delay of 0
    // would be NaN.
    double delay = _options.reconnectionDelay * std::pow(2.0, std::min(attempt, 30));
    delay = std::min(delay, _options.reconnectionDelayMax);
    if (_options.randomizationFactor > 0) {
        const double spread = 2.0 * engine::Random::Value() - 1.0;  // [-1, 1)
        delay *= 1.0 + _options.randomizationFactor * spread;
    }
    // The random part may push the delay past the maximum, so it is limited again. With a delay of
    // 1, a maximum of 5 and a factor of 0.5, attempt 2 gives 4 seconds, spread over 2 to 6 and cut
    // to at most 5.
    return std::clamp(delay, 0.0, _options.reconnectionDelayMax);
}

void SocketIoClientImpl::SendFrame(std::string data, bool binary) {
    // A handler may have dropped the connection just before, and the frame is then silently
    // discarded.
    if (_transport) {
        _transport->Send(data, binary);
    }
}

// Returns true when the event was sent or buffered, and false when it was refused, with the reason
// logged. True is no proof of delivery, since a buffered event can still be pushed out or cleared
// by Close.
bool SocketIoClientImpl::Emit(std::string_view event, const std::vector<std::string>& args,
                              const std::vector<std::string>& attachments) {
    auto refuse = [&](const std::string& why) {
        engine::PlatformLog::Write(
            engine::LogLevel::Warning,
            "Socket.IO: emit of \"" + std::string(event) + "\" refused: " + why);
        return false;
    };
    if (IsReservedEvent(event)) {
        return refuse("reserved event name");
    }
    if (_state == SocketIoState::Closed) {
        return refuse("the client is closed");
    }
    std::string frame;
    std::string error;
    // The packet text carries the number of attachments, so the receiver knows how many binary
    // frames belong to it.
    if (!EncodeSocketIoEventFrame(event, args, attachments.size(), frame, error)) {
        return refuse(error);
    }
    // The state alone is not enough: after the transport has ended it still reads Open until Lost
    // has run.
    if (_state == SocketIoState::Open && _transport) {
        // The text must go first and the attachments directly after it, in order, because they are
        // matched by position.
        _transport->Send(frame, false);
        for (const auto& attachment : attachments) {
            _transport->Send(attachment, true);
        }
        return true;
    }
    std::vector<OutgoingFrame> frames;
    frames.reserve(1 + attachments.size());
    frames.push_back({std::move(frame), false});
    for (const auto& attachment : attachments) {
        frames.push_back({attachment, true});
    }
    // The limit counts emits, not frames or bytes. With a limit of 2 and A and B waiting, adding C
    // leaves B and C.
    if (_sendBuffer.size() >= _options.maxBufferedEmits) {
        engine::PlatformLog::Write(engine::LogLevel::Warning,
                                   "Socket.IO: send buffer full, dropped the oldest event");
        _sendBuffer.pop_front();
    }
    _sendBuffer.push_back(std::move(frames));
    return true;
}

// Registering the same function twice makes two entries with separate ids, and both are called.
SocketIoClient::HandlerId SocketIoClientImpl::AddHandler(int kind, std::string_view name,
                                                         SocketIoClient::EventHandler onEvent,
                                                         SocketIoClient::ErrorHandler onError) {
    auto entry = std::make_shared<HandlerEntry>();
    entry->id = _nextHandler++;
    entry->kind = kind;
    entry->name = std::string(name);
    entry->onEvent = std::move(onEvent);
    entry->onError = std::move(onError);
    _entries.push_back(entry);
    return entry->id;
}

// Marks the entry dead as well as erasing it, so a dispatch already under way skips it. An unknown
// id does nothing.
void SocketIoClientImpl::Off(SocketIoClient::HandlerId id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->live = false;
            _entries.erase(it);
            return;
        }
    }
}

}  // namespace internal

SocketIoClient::SocketIoClient(std::string_view url, SocketIoOptions options)
    : _impl(std::make_shared<internal::SocketIoClientImpl>(*this, url, std::move(options))) {
    _impl->Start();
}

// Detaches instead of just letting go of the pointer, because a callback on the stack may still
// hold the implementation, which must then find no owner to call.
SocketIoClient::~SocketIoClient() {
    _impl->Detach();
}

void SocketIoClient::Open() {
    _impl->Open();
}

void SocketIoClient::Close() {
    _impl->Close();
}

SocketIoState SocketIoClient::State() const {
    return _impl->State();
}

const std::string& SocketIoClient::Url() const {
    return _impl->Url();
}

// Empty until the server accepts the namespace, and again after the connection is dropped.
const std::string& SocketIoClient::SessionId() const {
    return _impl->SessionId();
}

SocketIoClient::HandlerId SocketIoClient::On(std::string_view event, EventHandler handler) {
    return _impl->AddHandler(internal::SocketIoClientImpl::kEventHandler, event, std::move(handler),
                             nullptr);
}

// Called for binary events whatever their name, in addition to the handlers registered for that
// name.
SocketIoClient::HandlerId SocketIoClient::OnAnyBinary(EventHandler handler) {
    return _impl->AddHandler(internal::SocketIoClientImpl::kBinaryHandler, {}, std::move(handler),
                             nullptr);
}

SocketIoClient::HandlerId SocketIoClient::OnError(ErrorHandler handler) {
    return _impl->AddHandler(internal::SocketIoClientImpl::kErrorHandler, {}, nullptr,
                             std::move(handler));
}

void SocketIoClient::Off(HandlerId id) {
    _impl->Off(id);
}

bool SocketIoClient::Emit(std::string_view event, const std::vector<std::string>& args,
                          const std::vector<std::string>& attachments) {
    return _impl->Emit(event, args, attachments);
}

}  // namespace platform::net
