#pragma once
// CasinoSocket: the app's main Socket.IO connection to the backend (log channel
// "mainsocket"). It carries the pushes of wallet, level, rudevavs and inventory and the live
// messages of nearly every feature, and routes each message by its key ("s"_"target"_"type")
// to the handler registered in its MessageParser.
//
//   CasinoSocket socket(services);                  // the root object, when it wakes
//   socket.AddParser("_user_mailbox", mailboxParser);     // a feature, when it initialises
//   auto s = socket.MessageReceived.SubscribeScoped([](const json::Value& message) { ... });
//   socket.Connect(false);                          // the start-up, once the data has loaded
//
// Address. Every heartbeat's socket block sets SocketUri to "{ws|wss}://host:port/socket.io/"
// without touching the connection: a new address takes effect at the next Connect or
// ReconnectSocketAsync. A heartbeat without the block, or with an unusable host or port,
// leaves the address as it was.
//
// Receiving. The text events "message", "u" and "b" are handled alike: the first argument
// (an object as its JSON text, a text as it is) is printed, routed, and then raised as
// MessageReceived whether or not a handler took it. A message that is no JSON object, or
// whose handler throws, ends there with a log line (MessageReceived is not raised for it);
// the connection and later messages are not affected. Binary events are ignored.
//
// Rules: main thread only. Handlers may be added before the socket connects.

#include <functional>
#include <memory>
#include <string>

#include "core/network/requests/session/SocketConfigsResponseData.h"
#include "core/network/socket/BaseSocket.h"
#include "core/network/socket/MessageParser.h"
#include "core/network/socket/PushServices.h"
#include "platform/engine/Event.h"

namespace core::network {

class CasinoSocket : public BaseSocket {
public:
    struct Services {
        PushServices push;
        // Subscribes the handler to every heartbeat answer (DataManager::HeartbeatReceived),
        // handing over the answer's socket block or null; the subscription ends with the
        // socket. Empty: the address is only set through ApplySocketConfigs.
        std::function<platform::engine::Subscription(
            std::function<void(const SocketConfigsResponseData*)>)>
            subscribeHeartbeat;
    };

    explicit CasinoSocket(Services services);

    // --- Routing
    void AddParser(const std::string& key, std::shared_ptr<IMessageParser> parser);
    void RemoveParser(const std::string& key);
    const MessageParser& Parser() const { return _parser; }
    // Routing a message without a connection (the fuzz targets' pushes).
    MessageParser& Parser() { return _parser; }
    // Every routed message, after its handler.
    platform::engine::Event<const foundation::json::Value&> MessageReceived;

    // --- Address from a heartbeat's socket block (null: no block).
    void ApplySocketConfigs(const SocketConfigsResponseData* configs);

protected:
    void OnMessageReceived(platform::net::SocketIoClient& socket,
                           const platform::net::SocketIoEvent& packet,
                           const Arguments& args) override;

private:
    MessageParser _parser;
    platform::engine::Subscription _heartbeat;
};

}  // namespace core::network
