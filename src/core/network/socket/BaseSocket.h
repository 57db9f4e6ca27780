#pragma once
// BaseSocket: the app's wrapper of one Socket.IO connection over WebSocket. The main socket
// derives from it, and so do the services that open connections of their own to other
// servers (live competitions, a mini-game). It fixes how a connection is made (the player's
// user id as the query "userId", WebSocket only), which events reach the handlers, how
// commands go out and how errors and connection events are logged.
//
//   class RaceSocket : public BaseSocket {
//   public:
//       explicit RaceSocket(std::string url) : BaseSocket(url, "race") {}
//   protected:
//       void OnConnected(SocketIoClient& socket, const SocketIoEvent& packet,
//                        const Arguments& args) override {
//           BaseSocket::OnConnected(socket, packet, args);       // logs, raises SocketConnected
//           SendCommand(json::Value::Parse(R"({"cmd":"info"})"));
//       }
//       void OnBinaryMessageReceived(SocketIoClient&, const SocketIoEvent& packet,
//                                    const Arguments&) override {
//           Decode(packet.attachments);
//       }
//   };
//   RaceSocket socket("wss://race.example:443/socket.io");   // stored with a trailing "/"
//   socket.Connect(false);
//   co_await socket.ReconnectSocketAsync(3);                  // a new connection, at most 3 s
//
// Events. On the root namespace: client errors go to OnError and "connect" to OnConnected.
// Unless Connect was told onlyConnect: the text events "message", "u" and "b" go to
// OnMessageReceived and every binary event, whatever its name, to OnBinaryMessageReceived (a
// binary packet never reaches OnMessageReceived). Other text events reach no handler. Each
// argument arrives decoded as a JSON value; binary placeholders stay as the server sent them.
//
// The user id comes from the provider that the application installs (the user data's id);
// without one, or while it is empty, Connect refuses with "User Id is empty".
//
// Failures never reach the caller: refusals, client errors and the reconnect time-out are log
// lines and breadcrumbs on LogTag. A handler that throws is logged and the connection goes on.
//
// Rules: main thread only, on a running Loop. Handlers run from the loop's network poll.
// Close, Connect and destruction are safe from inside any handler. The owner closes the
// socket when it goes; destroying it closes the connection too.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonValue.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/engine/WeakFactory.h"
#include "platform/net/socketio/SocketIoClient.h"

namespace core::network {

class BaseSocket {
public:
    using Arguments = std::vector<foundation::json::Value>;
    using UserIdProvider = std::function<std::string()>;

    // An empty URL leaves SocketUri absent; any other gets a trailing "/" when it has none.
    // Opens nothing.
    BaseSocket(std::string_view socketUrl, std::string logTag);
    virtual ~BaseSocket();
    BaseSocket(const BaseSocket&) = delete;
    BaseSocket& operator=(const BaseSocket&) = delete;

    // --- Where and how
    const std::string& LogTag() const { return _logTag; }
    const std::optional<std::string>& SocketUri() const { return _socketUri; }
    // Takes effect at the next Connect. Normalised as in the constructor.
    void SetSocketUri(std::optional<std::string> uri);
    // The connection's state; Closed without a connection.
    platform::net::SocketIoState SocketState() const;

    // --- Connection (virtual in this order for the subclasses)
    // Closes the connection if there is one; Connect opens a new one later.
    virtual void Close();
    // Replaces any connection by a new one to SocketUri with the current user id. Refused,
    // with an error line and the old connection left as it is, without user id or URL.
    virtual void Connect(bool onlyConnect);
    // Opens the existing connection again (same connection, same URL) without waiting;
    // nothing without a connection.
    virtual void Reconnect();
    // Connect(false), then completes once the connection is open or timeoutSeconds have
    // passed (below 1: no limit). Never fails because of the time-out (an error line).
    platform::engine::Task<void> ReconnectSocketAsync(int timeoutSeconds);

    // --- Commands
    // Emits "command" with the payload as its one argument and prints it. Nothing is sent by
    // a socket that has never connected.
    void SendCommand(const foundation::json::Value& payload);

    // Raised each time the connection reports "connect".
    platform::engine::Event<> SocketConnected;

    // --- The player's id sent as "userId"
    static void SetUserIdProvider(UserIdProvider provider);
    static std::string CurrentUserId();

protected:
    virtual void OnBinaryMessageReceived(platform::net::SocketIoClient& socket,
                                         const platform::net::SocketIoEvent& packet,
                                         const Arguments& args);
    virtual void OnError(platform::net::SocketIoClient& socket,
                         const platform::net::SocketIoError& error);
    virtual void OnMessageReceived(platform::net::SocketIoClient& socket,
                                   const platform::net::SocketIoEvent& packet,
                                   const Arguments& args);
    virtual void OnConnected(platform::net::SocketIoClient& socket,
                             const platform::net::SocketIoEvent& packet, const Arguments& args);

private:
    using Handler = void (BaseSocket::*)(platform::net::SocketIoClient&,
                                         const platform::net::SocketIoEvent&, const Arguments&);
    void Listen(std::string_view event, Handler handler, bool binary);
    void Dispatch(Handler handler, platform::net::SocketIoClient& socket,
                  const platform::net::SocketIoEvent& packet);

    std::string _logTag;
    std::optional<std::string> _socketUri;
    std::unique_ptr<platform::net::SocketIoClient> _connection;
    platform::engine::WeakFactory<BaseSocket> _weak{this};
};

}  // namespace core::network
