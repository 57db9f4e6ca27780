#pragma once
// Notification: the toast service (namespace core::scenes; App::Notifications). It receives
// the backend's broadcasts from the main socket and hands them, rate-limited per kind, to the
// features that listen; and it shows a toast for any feature that asks, by opening the popup
// "notifications/scenes/Notification" with the toast's data.
//
//   struct BadInternetNotification : NotificationBase {
//       BadInternetNotification() {
//           PrefabAddress = "notifications/prefabs/Bad Internet Notification";
//           DisplayTime = 10;
//       }
//   };
//   notifications.ShowNotification(std::make_shared<BadInternetNotification>());
//   auto s = notifications.NotificationReceived.SubscribeScoped(
//       [](const std::string& type, const json::Value& payload) { ... });
//
// What a toast looks like is its template's business: the object template at PrefabAddress
// carries a DefaultNotificationPrefab (NotificationScene.h) at its root, which reads Data.
// Only one toast shows at a time: while the popup is open, a further toast finds its scene
// open and is dropped (the scene manager warns).
//
// Broadcasts. Made with a main socket, the service is its parser for
// "suite_broadcast_notification": a message whose "payload" is an object with a "type" is
// raised as NotificationReceived, unless it is on its cooldown; others are dropped silently.
// A payload that names the player (IsUserNotification) skips the cooldown and records nothing.
//
// Cooldown. Broadcasts are keyed by their payload's "type": one passes when the cooldown
// (RemoteConfig::NotificationCoolDown, 8 minutes by default) has gone by since the last one of
// its type that passed. It is measured on the engine's monotonic clock
// (Time::RealtimeSinceStartup), so moving the device clock neither shortens nor lengthens it.
// "rudevav" counts as passed when the service is created. The table lives in memory only.
//
// Log lines: errors "Your NotificationBase implementation has no prefab defined!" and
// "Your Notification Prefab addressable '<address>' is missing!".
//
// Rules: main thread only. Nothing shows before start-up has finished (ScenesServices
// isStarted) or without a running scene manager. Running() is the service made last, while
// it lives.

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation::json {
class Value;
}
namespace core::network {
class CasinoSocket;
}

namespace core::scenes {

// One toast; features derive from it and set the address and time in their constructors.
class NotificationBase {
public:
    using DataMap = std::map<std::string, std::any, std::less<>>;

    virtual ~NotificationBase() = default;

    // Object-template address of the toast view.
    std::string PrefabAddress;
    // Seconds on screen.
    float DisplayTime = 5;
    // What the toast view shows (read with ExtensionMethods::TryGetValueAs).
    DataMap Data;
};

class Notification : public platform::engine::Trackable {
public:
    static constexpr std::string_view SceneAddress = "notifications/scenes/Notification";
    // The scene parameter that carries the toast (a std::shared_ptr<NotificationBase>).
    static constexpr std::string_view ParameterKey = "notification";
    // The main socket's routing key of broadcasts.
    static constexpr std::string_view BroadcastKey = "suite_broadcast_notification";
    // The broadcast kind held back for the first cooldown after the service starts.
    static constexpr std::string_view StartCoolDownType = "rudevav";
    static constexpr std::chrono::minutes DefaultCoolDown{8};

    // The player as broadcasts may name them.
    struct Player {
        std::string id;
        std::string name;
    };
    struct Services {
        // The player's user id and name. Empty: the running data manager's user data (no
        // player without one).
        std::function<Player()> player;
    };

    static Notification* Running() { return _running.Get(); }

    // With a socket, registers as its parser of BroadcastKey.
    explicit Notification(network::CasinoSocket* socket = nullptr, Services services = {});
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // A broadcast that passed: its payload's "type" and the payload.
    platform::engine::Event<const std::string&, const foundation::json::Value&>
        NotificationReceived;

    void ParseMessage(const foundation::json::Value& message);
    void ShowNotification(std::shared_ptr<NotificationBase> notification);
    // True when the player's non-empty user id or user name occurs in the payload's JSON text
    // with no letter or digit right before or after it ("12" does not match "1200").
    bool IsUserNotification(const foundation::json::Value& payload) const;
    // True while a broadcast of the payload's "type" passed less than the cooldown ago (the
    // recorded time is kept); otherwise records now and answers false.
    bool IsNotificationOnCooldown(const foundation::json::Value& payload);

private:
    inline static platform::engine::Ref<Notification> _running;

    Services _services;
    // Monotonic milliseconds at which each type last passed.
    std::map<std::string, std::int64_t, std::less<>> _notificationTypesToLastInvocation;
};

}  // namespace core::scenes
