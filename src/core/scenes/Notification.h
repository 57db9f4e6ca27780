#pragma once
// Notification: the toast service (namespace core::scenes; App::Notifications). It shows a
// toast for any feature that asks, by opening the popup "notifications/scenes/Notification"
// with the toast's data, and tells whether a broadcast of a kind is still on its cooldown.
//
//   struct BadInternetNotification : NotificationBase {
//       BadInternetNotification() {
//           PrefabAddress = "notifications/prefabs/Bad Internet Notification";
//           DisplayTime = 10;
//       }
//   };
//   notifications.ShowNotification(std::make_shared<BadInternetNotification>());
//
// What a toast looks like is its template's business: the object template at PrefabAddress
// carries a DefaultNotificationPrefab (NotificationScene.h) at its root, which reads Data.
// Only one toast shows at a time: while the popup is open, a further toast finds its scene
// open and is dropped (the scene manager warns).
//
// Cooldown. Broadcasts are keyed by their payload's "type": one passes when the cooldown
// (RemoteConfig::NotificationCoolDown, 8 minutes by default) has gone by since the last one of
// its type that passed, on the device clock (UnixTime). "rudevav" counts as passed when the
// service is created. The table lives in memory only.
//
// Log lines: errors "Your NotificationBase implementation has no prefab defined!" and
// "Your Notification Prefab addressable '<address>' is missing!".
//
// Rules: main thread only. Nothing shows before start-up has finished (ScenesServices
// isStarted) or without a running scene manager.

#include <any>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"

namespace foundation::json {
class Value;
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
    // The broadcast kind held back for the first cooldown after the service starts.
    static constexpr std::string_view StartCoolDownType = "rudevav";
    static constexpr std::chrono::minutes DefaultCoolDown{8};

    Notification();
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void ShowNotification(std::shared_ptr<NotificationBase> notification);
    // True while a broadcast of the payload's "type" passed less than the cooldown ago (the
    // recorded time is kept); otherwise records now and answers false.
    bool IsNotificationOnCooldown(const foundation::json::Value& payload);

private:
    // Device-clock seconds at which each type last passed.
    std::map<std::string, std::int64_t, std::less<>> _notificationTypesToLastInvocation;
};

}  // namespace core::scenes
