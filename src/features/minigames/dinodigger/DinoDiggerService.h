#pragma once
// DinoDigger::Service: the digging game's own Socket.IO connection (log tag "dino-digger").
// The server pushes every change as binary events whose attachments are MessagePack maps; the
// service decodes each map and raises the callbacks of the keys it carries, in this order:
// "status" (only on a change), "gameData", "lastGame", "userData", then "gameUserData" (its
// "xRay" result, then its "shovel" data, each only when present).
//
//   Service service(host + path + "/?EIO=4&transport=websocket&userId=" + id);
//   service.OnGameStatusChanged.Subscribe([](GameStatus s) { ... });
//   service.Connect(false);          // sends {"type":"info"} on every connect
//
// Top-level keys are exact; the records' inner keys match without regard to case. An empty
// map ends its packet. An attachment that cannot be decoded or mapped ends its packet with
// an error naming its index and size (BaseSocket logs it); earlier attachments are delivered
// and the connection goes on. The first "inactive" of a fresh service raises nothing.
//
// Rules: main thread only. A callback may destroy the service: delivery stops at once.

#include <span>
#include <string>
#include <string_view>

#include "core/network/socket/BaseSocket.h"
#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"

namespace features::minigames::DinoDigger {

class Service : public core::network::BaseSocket {
public:
    static constexpr std::string_view LogTag = "dino-digger";

    explicit Service(std::string_view socketUrl);
    ~Service() override;

    platform::engine::Event<const DetectorData&> OnDetectorDataChanged;
    platform::engine::Event<const LastGameData&> OnLastGameDataUpdated;
    platform::engine::Event<GameStatus> OnGameStatusChanged;
    platform::engine::Event<const ShovelData&> OnShovelDataChanged;
    platform::engine::Event<const GameData&> OnGameDataUpdated;
    platform::engine::Event<const UserData&> OnUserDataUpdated;

    GameStatus Status() const { return _status; }

    // Clears the six callbacks.
    void Reset();
    void SendRequestInfoCommand();
    void SendCollectCommand();

    // One binary event's attachments, as the socket delivers them. Throws at the first
    // attachment that cannot be decoded or mapped.
    void ReceiveAttachments(std::span<const std::string> attachments);

protected:
    void OnBinaryMessageReceived(platform::net::SocketIoClient& socket,
                                 const platform::net::SocketIoEvent& packet,
                                 const Arguments& args) override;
    void OnConnected(platform::net::SocketIoClient& socket,
                     const platform::net::SocketIoEvent& packet, const Arguments& args) override;

private:
    // False when a callback destroyed the service.
    bool ReceiveMap(const foundation::json::Value& map);
    void SendTypeCommand(std::string_view type);

    GameStatus _status = GameStatus::Inactive;
    GameStatus _lastRaisedStatus = GameStatus::Inactive;
    platform::engine::WeakFactory<Service> _weak{this};
};

}  // namespace features::minigames::DinoDigger
