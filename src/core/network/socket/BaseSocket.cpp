#include "core/network/socket/BaseSocket.h"

#include <exception>
#include <utility>

#include "foundation/Log.h"

namespace core::network {
namespace {

namespace json = foundation::json;
using foundation::Log;
using platform::net::SocketIoClient;
using platform::net::SocketIoError;
using platform::net::SocketIoErrorKind;
using platform::net::SocketIoEvent;
using platform::net::SocketIoState;

BaseSocket::UserIdProvider& UserIdSource() {
    static BaseSocket::UserIdProvider provider;
    return provider;
}

std::optional<std::string> Normalised(std::optional<std::string> uri) {
    if (!uri || uri->empty()) {
        return std::nullopt;
    }
    if (uri->back() != '/') {
        uri->push_back('/');
    }
    return uri;
}

}  // namespace

BaseSocket::BaseSocket(std::string_view socketUrl, std::string logTag)
    : _logTag(std::move(logTag)), _socketUri(Normalised(std::string(socketUrl))) {}

BaseSocket::~BaseSocket() = default;

void BaseSocket::SetSocketUri(std::optional<std::string> uri) {
    _socketUri = Normalised(std::move(uri));
}

SocketIoState BaseSocket::SocketState() const {
    return _connection ? _connection->State() : SocketIoState::Closed;
}

void BaseSocket::SetUserIdProvider(UserIdProvider provider) {
    UserIdSource() = std::move(provider);
}

std::string BaseSocket::CurrentUserId() {
    const auto& provider = UserIdSource();
    return provider ? provider() : std::string();
}

void BaseSocket::Close() {
    if (_connection) {
        _connection->Close();
    }
}

void BaseSocket::Connect(bool onlyConnect) {
    Log::Breadcrumb("Request Casino Socket Connection");
    const std::string userId = CurrentUserId();
    if (userId.empty()) {
        Log::Error("User Id is empty", _logTag);
        return;
    }
    if (!_socketUri) {
        Log::Error("Empty socket url", _logTag);
        return;
    }

    // Reconnection timing is the client's own policy; the app sets none.
    platform::net::SocketIoOptions options;
    options.autoConnect = false;
    options.query = {{"userId", userId}};

    if (_connection) {
        _connection->Close();
        _connection.reset();
    }
    _connection = std::make_unique<SocketIoClient>(*_socketUri, std::move(options));
    _connection->OnError([this](SocketIoClient& socket, const SocketIoError& error) {
        try {
            OnError(socket, error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Socket error handler failed: ") + e.what(), _logTag);
        }
    });
    Listen("connect", &BaseSocket::OnConnected, false);
    if (!onlyConnect) {
        for (const char* event : {"message", "u", "b"}) {
            Listen(event, &BaseSocket::OnMessageReceived, false);
        }
        Listen({}, &BaseSocket::OnBinaryMessageReceived, true);
    }
    _connection->Open();
}

void BaseSocket::Reconnect() {
    if (_connection) {
        _connection->Open();
    }
}

platform::engine::Task<void> BaseSocket::ReconnectSocketAsync(int timeoutSeconds) {
    Connect(false);
    if (SocketState() == SocketIoState::Open) {
        Log::Print("Connection success.", _logTag);
        co_return;
    }

    const auto alive = _weak.GetRef();
    platform::engine::Task<bool> outcome;  // true: connected first, false: timed out
    platform::engine::EventToken token = 0;
    {
        // Only the event slot and the timer hold the source: when the socket goes while
        // waiting without a limit, the wait ends as abandoned instead of hanging.
        platform::engine::TaskCompletionSource<bool> source;
        outcome = source.GetTask();
        token = SocketConnected.Subscribe([source]() mutable { source.TrySetResult(true); });
        if (timeoutSeconds >= 1) {
            platform::engine::Delay(timeoutSeconds).OnCompleted([source]() mutable {
                source.TrySetResult(false);
            });
        }
    }

    bool connected = false;
    try {
        connected = co_await outcome;
    } catch (const platform::engine::BrokenPromise&) {
        co_return;
    }
    if (!alive) {
        co_return;
    }
    SocketConnected.Unsubscribe(token);
    if (connected) {
        Log::Print("Connection success.", _logTag);
    } else {
        Log::Error("ReconnectSocketAsync() Timeout! (Connection took longer than " +
                       std::to_string(timeoutSeconds) + " seconds)",
                   _logTag);
    }
}

void BaseSocket::SendCommand(const json::Value& payload) {
    if (!_connection) {
        return;
    }
    const std::string text = payload.Dump();
    _connection->Emit("command", {text});
    Log::Print("Command send: " + text, _logTag);
}

void BaseSocket::OnBinaryMessageReceived(SocketIoClient&, const SocketIoEvent&, const Arguments&) {}

void BaseSocket::OnError(SocketIoClient&, const SocketIoError& error) {
    const std::string kind(platform::net::ToString(error.kind));
    if (error.kind == SocketIoErrorKind::Internal) {
        Log::Breadcrumb("SocketIOErrors: " + kind + " " + error.message);
        // A server that cannot be reached must show in the log, not only in breadcrumbs.
        if (error.failedAttempt > 0) {
            Log::Warning("Connection attempt " + std::to_string(error.failedAttempt) + " to " +
                             _socketUri.value_or("") + " failed: " + error.message,
                         _logTag);
        }
    } else {
        Log::Error("Socket Server error: " + kind + " Message: " + error.message, _logTag);
    }
}

void BaseSocket::OnMessageReceived(SocketIoClient&, const SocketIoEvent&, const Arguments&) {}

void BaseSocket::OnConnected(SocketIoClient&, const SocketIoEvent&, const Arguments&) {
    Log::Print("Socket connected", _logTag);
    Log::Breadcrumb("Casino Socket Connected");
    SocketConnected.Raise();
}

void BaseSocket::Listen(std::string_view event, Handler handler, bool binary) {
    auto deliver = [this, handler, binary](SocketIoClient& socket, const SocketIoEvent& packet) {
        // Binary packets go to the binary handler only, whatever their name.
        if (packet.binary == binary) {
            Dispatch(handler, socket, packet);
        }
    };
    if (binary) {
        _connection->OnAnyBinary(std::move(deliver));
    } else {
        _connection->On(event, std::move(deliver));
    }
}

void BaseSocket::Dispatch(Handler handler, SocketIoClient& socket, const SocketIoEvent& packet) {
    Arguments args;
    args.reserve(packet.args.size());
    try {
        for (auto arg : packet.args) {
            args.push_back(json::Value::Parse(arg));
        }
    } catch (const std::exception& e) {
        Log::Warning("Socket packet \"" + std::string(packet.name) + "\" dropped: " + e.what(),
                     _logTag);
        return;
    }
    try {
        (this->*handler)(socket, packet, args);
    } catch (const std::exception& e) {
        Log::Error("Socket handler of \"" + std::string(packet.name) + "\" failed: " + e.what(),
                   _logTag);
    }
}

}  // namespace core::network
