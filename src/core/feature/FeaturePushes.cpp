// The push seam of every feature: one listener per key on the one main socket, removed with
// the feature.

#include <algorithm>
#include <memory>
#include <utility>

#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/socket/IMessageParser.h"
#include "platform/engine/Ref.h"

namespace core::feature::internal {

namespace {

// Null when the hook is not set or no socket exists; callers treat both as nothing to do.
network::CasinoSocket* MainSocket() {
    const auto& socket = Services().mainSocket;
    return socket ? socket() : nullptr;
}

// Hands a message on while its feature lives; a late one reaches nobody.
class PushListener : public network::IMessageParser {
public:
    PushListener(FeatureCore& feature, std::function<void(const foundation::json::Value&)> handler)
        : _feature(&feature), _handler(std::move(handler)) {}

    void ParseMessage(const foundation::json::Value& message) override {
        // Checked for each message, since the socket shares ownership of the listener and it may
        // outlive the feature.
        if (_feature) {
            _handler(message);
        }
    }

private:
    platform::engine::Ref<FeatureCore> _feature;
    std::function<void(const foundation::json::Value&)> _handler;
};

}  // namespace

// Without a socket the handler is dropped and the key not recorded, so the caller has to listen
// again later.
void FeatureCore::ListenToPush(const std::string& key, PushHandler handler) {
    auto* socket = MainSocket();
    if (!socket) {
        return;
    }
    socket->AddParser(key, std::make_shared<PushListener>(*this, std::move(handler)));
    // Listening twice to a key hands over a new parser but records the key once, so one stop or
    // the destruction removes it once.
    if (std::find(_pushKeys.begin(), _pushKeys.end(), key) == _pushKeys.end()) {
        _pushKeys.push_back(key);
    }
}

void FeatureCore::StopListeningToPush(const std::string& key) {
    const auto found = std::find(_pushKeys.begin(), _pushKeys.end(), key);
    // A key this feature did not record is left alone, as its parser may belong to another
    // listener.
    if (found == _pushKeys.end()) {
        return;
    }
    _pushKeys.erase(found);
    if (auto* socket = MainSocket()) {
        socket->RemoveParser(key);
    }
}

void FeatureCore::OnDestroy() {
    // The socket is only looked up when there are keys to remove.
    if (auto* socket = _pushKeys.empty() ? nullptr : MainSocket()) {
        for (const auto& key : _pushKeys) {
            socket->RemoveParser(key);
        }
    }
    _pushKeys.clear();
    // Must stay, because the base runs OnTeaserableDestroy.
    BaseTeaserable::OnDestroy();
}

}  // namespace core::feature::internal
