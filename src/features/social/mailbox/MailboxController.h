#pragma once
// Network::Controller: the mailbox's requests and their pairing with the socket's
// confirmations, and the acknowledgement of broadcasts (namespace
// features::social::Mailbox::Network).
//
//   controller.RequestCollectRewards(id, type, [](const RewardsCollectedResponse& r) { ... });
//   controller.Socket().ParseMessage(MailboxSocket::UserMailboxParserKey, message);
//
// Pairing: pending collects wait in order and each "rewards-collected" consumes the oldest;
// one without a pending collect changes nothing. A delete event runs the pending delete (a
// newer delete replaces it) or, without one, raises BroadcastMessageDeleted.
// Acknowledgement: a broadcast asking for one gets "mailbox/ack" after 0.5 s, or 30 + 30 x r
// seconds on the live server, on a delayed action of the host; nothing cancels it.
//
// Rules: main thread only. The host outlives the controller's delays (the feature).

#include <deque>
#include <functional>
#include <string>

#include "features/social/mailbox/MailboxSocket.h"
#include "features/social/mailbox/MailboxWire.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Component;
}

namespace features::social::Mailbox::Network {

class Controller {
public:
    struct Services {
        // r in [0, 1). Empty: a uniform draw of the standard library.
        std::function<double()> random;
        // Whether the API server is LIVE. Empty: the running configuration's (LIVE without one).
        std::function<bool()> isLive;
    };
    static void SetServices(Services services);

    explicit Controller(platform::engine::Component& host);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    platform::engine::Event<const BroadcastStateReceivedResponse&> BroadcastMessageReceived;
    platform::engine::Event<const BroadcastUpdatedResponse&> BroadcastMessageUpdated;
    platform::engine::Event<int> BroadcastMessageDeleted;

    MailboxSocket& Socket() { return _socket; }

    void RequestInitData(std::function<void(const InitResponse&)> callback);
    void RequestToSetMessageToRead(int messageId, const std::string& messageType,
                                   std::function<void(int)> callback);
    void RequestCollectRewards(int messageId, const std::string& messageType,
                               std::function<void(const RewardsCollectedResponse&)> callback);
    void RequestToDeleteMessage(int messageId, const std::string& messageType,
                                std::function<void(int)> callback);
    void OnSockingAskingForAck(int broadcastId);

    // The acknowledgement delay for a draw r.
    static double AckDelay(double r);

private:
    void OnDeleted(int messageId);
    void OnRewardsCollected(const RewardsCollectedResponse& response);

    platform::engine::Component& _host;
    MailboxSocket _socket;
    std::function<void(int)> _deleteMessageCallback;
    std::deque<std::function<void(const RewardsCollectedResponse&)>> _rewardsCollectedCallbacks;
};

}  // namespace features::social::Mailbox::Network
