/*
 * Turns a bail-out push into a queued overlay and sends the player's collect to the backend.
 * ParseMessage unpacks the envelope, and OpenBailout finds the address for the step and passes the
 * data on as the scene parameter. The queueing and the reload after a collect go through one set
 * of hooks shared by the whole process, which SetServices replaces as a whole.
 */
#include "features/shop/bailout/BailoutFeature.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/bailout/CollectBailoutRequest.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/UnsetHooks.h"

namespace features::shop::Bailout {

namespace {

Feature::Services& Installed() {
    // Built on first use, so hooks can be installed even during the static initialisation of
    // another file.
    static Feature::Services services;
    return services;
}

}  // namespace

std::vector<std::string> Feature::Services::Unset() const {
    // queueOverlayScene is not checked, because OpenBailout falls back to the running scene
    // manager.
    return platform::engine::UnsetHooks("BailoutServices")
        .Check("reloadSession", reloadSession)
        .Names();
}

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

void CollectBailoutRequest::HandleResponse(CollectBailoutResponse&) {
    if (const auto& reload = Installed().reloadSession) {
        reload(false);
    }
}

platform::engine::Task<void> Feature::InitializeAsync() {
    ListenToPush(std::string(SocketMatcher),
                 [this](const foundation::json::Value& message) { ParseMessage(message); });
    co_return;
}

std::string_view Feature::LayerAddress(int step) {
    switch (step) {
        case 1:
            return Single01LayerAddress;
        case 2:
            return Single02LayerAddress;
        case 3:
            return DoubleLayerAddress;
        default:
            throw std::out_of_range("current step [" + std::to_string(step) +
                                    "] - Bailout step is out of range [1..3]");
    }
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        return;
    }
    OpenBailout(
        foundation::json::Read<DataResponse>(*envelope.Payload(), std::string(SocketMatcher)));
}

void Feature::OpenBailout(const DataResponse& data) {
    // Resolved first: a step of 4 throws here, before anything is queued.
    const std::string address(LayerAddress(data.Step));
    foundation::SceneParameter parameter(std::string(DataKey), data);
    // An installed hook wins; with neither a hook nor a running manager the bail-out is dropped.
    if (const auto& hook = Installed().queueOverlayScene) {
        hook(address, std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->QueueOverlayScene(address, std::move(parameter));
    }
}

platform::engine::Task<void> Feature::SendCollectBailoutRequest(
    std::function<void(bool collected)> callback) {
    auto request = std::make_shared<CollectBailoutRequest>();
    const auto answer = co_await request->RequestAsync();
    if (callback) {
        // A null answer counts as not collected, whatever the reason.
        callback(answer != nullptr);
    }
}

}  // namespace features::shop::Bailout
