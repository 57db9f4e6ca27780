/*
 * Receives wheel data and broadcasts for a won rudevav and turns them into a queued wheel overlay
 * or a toast. The init answer and the socket pushes both end in HandleResponse, which decides
 * whether a wheel opens and hands its data to the scene as a parameter. Broadcasts take a separate
 * path through OnNotificationReceived. Access to the rest of the app goes through the Services
 * hooks, with the running notification service and scene manager as fallbacks. The wheel scene
 * reports back through RecordCollect.
 */
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/Notification.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/rudevavwheel/RudevavNotification.h"
#include "features/lobby/rudevavwheel/RudevavWheelLogChannel.h"
#include "features/lobby/rudevavwheel/RudevavWheelRequests.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::lobby::RudevavWheel {

namespace {

using foundation::Log;

// One process-wide set, created on first use, so it is ready however early SetServices is called.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

core::scenes::Notification* Notifications() {
    const auto& hook = Installed().notifications;
    // An installed hook has the last word: if it returns null, the running service is not tried.
    return hook ? hook() : core::scenes::Notification::Running();
}

void QueueOverlay(const std::string& address, foundation::SceneParameter parameter) {
    if (const auto& hook = Installed().queueOverlayScene) {
        hook(address, std::move(parameter));
        return;
    }
    // With neither a hook nor a running scene manager the overlay is dropped without a log line.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->QueueOverlayScene(address, std::move(parameter));
    }
}

// Gives an empty string for a value that is no object, a missing key or a non-string, so {"name":
// 7} reads as "". Callers need no type checks of their own.
std::string TextAt(const foundation::json::Value& object, std::string_view key) {
    if (!object.IsObject()) {
        return {};
    }
    const auto value = object.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

std::vector<std::string> Feature::Services::Unset() const {
    // Checks only reloadSession, since the other three hooks have a fallback when empty.
    return platform::engine::UnsetHooks("RudevavWheelServices")
        .Check("reloadSession", reloadSession)
        .Names();
}

void Feature::SetServices(Services services) {
    // Replaces the whole set: a hook left empty in services goes back to its default even if it
    // was installed before.
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// The match is exact and case-sensitive, so "Joker" gets the normal wheel.
std::string_view Feature::WheelSceneAddress(std::string_view type) {
    if (type == "joker") {
        return JokerWheelAddress;
    }
    if (type == "jumbo") {
        return JumboWheelAddress;
    }
    return NormalWheelAddress;
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // Both listeners are set up before the init request goes out. Its answer comes back through
    // Feature::Instance() and is not awaited here.
    ListenToPush(std::string(SocketKey), [this](const auto& message) { ParseMessage(message); });
    if (auto* notifications = Notifications()) {
        const platform::engine::Ref<Feature> self(this);
        _notifications = notifications->NotificationReceived.SubscribeScoped(
            [self](const std::string& type, const foundation::json::Value& payload) {
                if (auto* feature = self.Get()) {
                    feature->OnNotificationReceived(type, payload);
                }
            });
    }
    std::make_shared<WheelInitRequest>()->Request();
    co_return;
}

void Feature::OnDestroy() {
    // Ends the broadcasts before the base class takes the feature down.
    _notifications.Reset();
    BaseFeature<Feature>::OnDestroy();
}

void Feature::HandleResponse(const std::optional<WheelData>& data) {
    // The first test guards the two after it, which read the data. An empty value list is refused
    // here because the scene could find no field for the amount.
    if (!data || !data->IsCollectAble() || data->WheelValues.empty()) {
        return;
    }
    Log::Print("Rudevav wheel offered: " + data->Type + ", " + std::to_string(data->Amount) +
                   " on " + data->GameSlug,
               LogChannelName);
    // The scene looks its data up under the same ParameterKey, so both sides must keep using that
    // constant.
    QueueOverlay(std::string(WheelSceneAddress(data->Type)),
                 foundation::SceneParameter(std::string(ParameterKey), *data));
}

void Feature::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    const auto data = payload ? payload->Find("data") : std::nullopt;
    // A push with no object payload, no "data" or a null "data" counts as no wheel, not as an
    // error.
    if (!data || data->IsNull()) {
        HandleResponse(std::nullopt);
        return;
    }
    try {
        HandleResponse(foundation::json::Read<WheelData>(*data, SocketKey));
    } catch (const std::exception& e) {
        Log::Warning("Rudevav wheel push could not be read: " + std::string(e.what()),
                     LogChannelName);
    }
}

void Feature::RecordCollect(const WheelData& data) {
    // The count is what tells RudevavWheelLine of a new collect; two wins of the same amount could
    // not be told apart by the amount.
    ++_collectCount;
    _lastCollected = data.Amount;
}

void Feature::OnNotificationReceived(const std::string& type,
                                     const foundation::json::Value& payload) {
    if (type != NotificationType) {
        return;
    }
    const auto avatar = payload.IsObject() ? payload.Find("avatarData") : std::nullopt;
    const std::string name = avatar ? TextAt(*avatar, "name") : std::string();
    const std::string slug = TextAt(payload, "gameSlug");
    auto game = slug.empty() ? nullptr : core::l10n::CoreExtensionMethods::ToGame(slug);
    // A payload that is no object also ends here, because its slug reads as empty. The code below
    // can therefore call Find on payload directly.
    if (!game || !game->IsValid()) {
        Log::Error("Received rudevav for an unknown game: " + slug, LogChannelName);
        return;
    }
    const auto amount = payload.Find("amount");
    // Only a JSON integer counts. An amount sent as "1500" or left out becomes 0, and the toast
    // still shows.
    const std::int64_t winAmount =
        amount && amount->GetType() == foundation::json::Value::Type::Integer ? amount->AsInt64()
                                                                              : 0;
    auto toast = std::make_shared<RudevavNotification>(name, std::move(game), winAmount);
    if (const auto& show = Installed().showNotification) {
        show(std::move(toast));
    } else if (auto* notifications = Notifications()) {
        notifications->ShowNotification(std::move(toast));
    }
}

}  // namespace features::lobby::RudevavWheel
