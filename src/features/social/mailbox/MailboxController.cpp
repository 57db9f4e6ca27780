/*
 * Sends the mailbox's requests and matches the answers that arrive over the socket with the
 * callbacks waiting for them. Init and read requests answer through their own HTTP callback,
 * whereas collect and delete only store a callback and finish when the socket reports the result.
 * The constructor wires the socket's events to these handlers and forwards received and updated
 * broadcasts unchanged. Replaceable services supply the random draw and the live check.
 */
#include "features/social/mailbox/MailboxController.h"

#include <memory>
#include <random>
#include <utility>

#include "core/config/Config.h"
#include "features/social/mailbox/MailboxRequests.h"
#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Component.h"

namespace features::social::Mailbox::Network {

namespace {

Controller::Services& ServicesStore() {
    static Controller::Services services;
    return services;
}

// The fallback engine is seeded once and kept, so successive draws continue one sequence.
double Draw() {
    if (ServicesStore().random) {
        return ServicesStore().random();
    }
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

bool IsLive() {
    if (ServicesStore().isLive) {
        return ServicesStore().isLive();
    }
    const auto* config = core::Configuration::Config::Running();
    // No running configuration counts as live, which selects the long delay.
    return config == nullptr ||
           config->ApiServer() == core::Configuration::ApiServiceConfig::Server::LIVE;
}

}  // namespace

void Controller::SetServices(Services services) {
    ServicesStore() = std::move(services);
}

Controller::Controller(platform::engine::Component& host) : _host(host) {
    // The handlers capture this; the controller can be neither copied nor moved, so the pointer
    // keeps its target.
    _socket.Received.Subscribe(
        [this](const BroadcastStateReceivedResponse& r) { BroadcastMessageReceived.Raise(r); });
    _socket.Updated.Subscribe(
        [this](const BroadcastUpdatedResponse& r) { BroadcastMessageUpdated.Raise(r); });
    _socket.Deleted.Subscribe([this](int id) { OnDeleted(id); });
    _socket.RewardsCollected.Subscribe(
        [this](const RewardsCollectedResponse& r) { OnRewardsCollected(r); });
    _socket.AskingForAck.Subscribe([this](int id) { OnSockingAskingForAck(id); });
}

double Controller::AckDelay(double r) {
    // On live, r = 0 gives 30 s, r = 0.5 gives 45 s, and r just below 1 nearly 60 s, which spreads
    // the clients' acknowledgements over half a minute.
    return IsLive() ? 30.0 + 30.0 * r : 0.5;
}

void Controller::RequestInitData(std::function<void(const InitResponse&)> callback) {
    std::make_shared<InitRequest>()->Request(
        [callback = std::move(callback)](const std::shared_ptr<InitResponse>& response) {
            // With a null response the callback is not run, so the caller hears nothing.
            if (response && callback) {
                callback(*response);
            }
        });
}

void Controller::RequestToSetMessageToRead(int messageId, const std::string& messageType,
                                           std::function<void(int)> callback) {
    // The response is not looked at; the callback gets the id that was asked for.
    std::make_shared<ReadRequest>(messageId, messageType)
        ->Request([messageId, callback = std::move(callback)](const auto&) {
            if (callback) {
                callback(messageId);
            }
        });
}

void Controller::RequestCollectRewards(
    int messageId, const std::string& messageType,
    std::function<void(const RewardsCollectedResponse&)> callback) {
    // Queued before the request goes out, so a confirmation finds it. An empty callback is queued
    // too, since it must hold its place in the order.
    _rewardsCollectedCallbacks.push_back(std::move(callback));
    std::make_shared<CollectRequest>(messageId, messageType)->Request();
}

void Controller::RequestToDeleteMessage(int messageId, const std::string& messageType,
                                        std::function<void(int)> callback) {
    _deleteMessageCallback = std::move(callback);
    std::make_shared<DeleteRequest>(messageId, messageType)->Request();
}

void Controller::OnSockingAskingForAck(int broadcastId) {
    // The action captures only the id, not the controller.
    foundation::ExtensionMethods::DelayAction(
        _host,
        foundation::Action([broadcastId] { std::make_shared<AckRequest>(broadcastId)->Request(); }),
        AckDelay(Draw()), 1);
}

void Controller::OnDeleted(int messageId) {
    if (_deleteMessageCallback) {
        // The slot is emptied before the call, so a callback that requests another delete can
        // store its own callback without having it wiped afterwards.
        auto callback = std::move(_deleteMessageCallback);
        _deleteMessageCallback = nullptr;
        callback(messageId);
        return;
    }
    BroadcastMessageDeleted.Raise(messageId);
}

void Controller::OnRewardsCollected(const RewardsCollectedResponse& response) {
    if (_rewardsCollectedCallbacks.empty()) {
        return;
    }
    // Taken off the queue before it runs, so the callback may start another collect.
    auto callback = std::move(_rewardsCollectedCallbacks.front());
    _rewardsCollectedCallbacks.pop_front();
    if (callback) {
        callback(response);
    }
}

}  // namespace features::social::Mailbox::Network
